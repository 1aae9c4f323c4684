// The frame engine's one registration: fills the services that the layers
// below it (the catalog part data, the shared helpers) declare and call.
#pragma once

namespace engine {

void registerServices();

}   // namespace engine
