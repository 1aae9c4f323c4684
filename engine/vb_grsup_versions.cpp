// The versions of the frames being edited, newest last.  Kept in memory for
// the session: every edit stores a version, and the frame records of the
// project database take the newest one.
#include "engine/vb_grsup.h"

#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <deque>
#include <map>

namespace vb_grsup {

namespace {

struct Versions {
    std::deque<std::string> records;
    std::int32_t lastNumber = 0;
};

std::map<std::string, Versions>& store()
{
    static std::map<std::string, Versions> s;
    return s;
}

std::string keyOf(const std::string& frameName)
{
    return vb::UCase(frameName.empty() ? frame_state::CurrentFrameName : frameName);
}

}   // namespace

std::int32_t StoreVersionRecord(const std::string& frameName, std::string record)
{
    Versions& v = store()[keyOf(frameName)];
    v.records.push_back(std::move(record));
    while (v.records.size() > static_cast<std::size_t>(kMaxVersions)) v.records.pop_front();
    return ++v.lastNumber;
}

std::int32_t TEMP_STORE_FRAME(const std::string& frameName, std::int32_t)
{
    return StoreVersionRecord(frameName, FrameRecordBytes());
}

std::string LatestVersionRecord(const std::string& frameName)
{
    auto it = store().find(keyOf(frameName));
    if (it == store().end() || it->second.records.empty()) return {};
    return it->second.records.back();
}

bool TEMP_RECALL_FRAME(const std::string& frameName)
{
    const std::string record = LatestVersionRecord(frameName);
    if (record.empty()) return false;
    ReadFrameRecord(record);
    return true;
}

void ClearVersions()
{
    store().clear();
}

}   // namespace vb_grsup
