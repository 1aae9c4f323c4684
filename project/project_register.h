// The project subsystem's one registration: fills the services that the
// layers below it (the catalog part data) declare and call.
#pragma once

namespace project {

void registerServices();

}   // namespace project
