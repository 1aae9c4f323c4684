// The shared helpers' one registration: the problem window, the help and
// document windows, the folder dialog, the prompt window and the progress
// window fill the services the shared procedures call.
#pragma once

namespace common {

void registerServices();

}   // namespace common
