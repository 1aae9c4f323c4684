// The editor's one registration: fills the services that the layers below it
// (the frame records of the project) declare and call.
#pragma once

namespace editor {

void registerServices();

}  // namespace editor
