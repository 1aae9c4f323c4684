// The editor's one registration: the colour selection window fills the shared
// procedures' colour service; the editor's frame values and take-off fill the
// frame records' services.
#pragma once

namespace editor {

void registerServices();

}   // namespace editor
