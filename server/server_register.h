// The server subsystem's one registration: fills the record store's server
// check run before a record is written.
#pragma once

namespace server {

void registerServices();

}   // namespace server
