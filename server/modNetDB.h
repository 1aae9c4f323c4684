// The network setting and the server connection (which is never switched on).
#pragma once

#include <string>

namespace modNetDB {

// Reads the first line of "NetInfo.ini" of the data folder into the network
// setting, or creates the file with an empty line when it is missing; the
// server connection stays off.  Errors are reported with "DetermineNetwork".
void DetermineNetwork();
// The network setting read last.
const std::string& NetworkSetting();
bool Connected();
// Closes the server connection when one exists; ignores every error.
void NetDBDisconnect();
// The server check run before a catalog record is written (table name upper
// case, record string, path of the database to be written): True would ask
// the store not to write it.  The server's transfer tables are never
// consulted, so it answers False and no store is refused.
bool CheckForNetUpdate(const std::string& table, const std::string& record, const std::string& path);

}   // namespace modNetDB
