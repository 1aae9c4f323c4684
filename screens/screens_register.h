// The screen engine's one registration: fills the record store's services of
// sorted balance-matrix reads and the grid-screen list.
#pragma once

namespace screens {

void registerServices();

}   // namespace screens
