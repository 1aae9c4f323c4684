// The catalog's one registration: its windows by name (the merge program and
// the merge-file printer) and the calculator the prompt dialog offers.
#pragma once

namespace catalog {

void registerServices();

}   // namespace catalog
