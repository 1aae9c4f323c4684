#include "server/modNetDB.h"

#include "common/modGblProcs.h"
#include "platform/files/files.h"

#include <fstream>

namespace modNetDB {

namespace {
std::string g_setting;
bool g_connected = false;
}   // namespace

void DetermineNetwork()
{
    try {
        g_connected = false;
        const std::string path = files::resolve("NetInfo.ini", files::dataDir());
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::ofstream out(path, std::ios::binary);
            out << "\r\n";
            g_setting.clear();
            return;
        }
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        g_setting = line;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "DetermineNetwork");
    }
}

const std::string& NetworkSetting()
{
    return g_setting;
}
bool Connected()
{
    return g_connected;
}

void NetDBDisconnect()
{
    g_connected = false;
}

bool CheckForNetUpdate(const std::string& /*table*/, const std::string& /*record*/, const std::string& /*path*/)
{
    return false;
}

}   // namespace modNetDB
