// The orders subsystem's one registration: the windows it opens by name.
#pragma once

namespace orders {

void registerServices();

}   // namespace orders
