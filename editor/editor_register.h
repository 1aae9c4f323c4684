// The editor's one registration: the colour selection window fills the shared
// procedures' colour service.
#pragma once

namespace editor {

void registerServices();

}  // namespace editor
