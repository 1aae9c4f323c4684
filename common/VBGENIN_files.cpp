// The general module's start-up and its two routines that read files: the
// text-to-double conversion through the scratch file and the legacy indexed
// record reader.
#include "common/VBGENIN.h"

#include "common/NEW_UTILS.h"
#include "common/VBREWRDA.h"
#include "common/gbl.h"

#include <algorithm>
#include <cstring>

namespace VBGENIN {

namespace {
constexpr std::int32_t kScratchFile = 21;
}

void prologue_VBGENIN()
{
    NUL_TEXT.assign(1, '\0');
    PACK_BASE_3 = 15625000;
    PACK_BASE_2 = 62500;
    PACK_BASE_1 = 250;
    gbl::ModelUnitsPerInch = 10000;
    CRLF_TEXT = "\r\n";
    std::string registered = VBREWRDA::FILE_NAME_OF(kScratchFile);
    registered.erase(std::remove(registered.begin(), registered.end(), '\0'), registered.end());
    if (registered.empty()) {
        std::int32_t number = kScratchFile;
        NEW_UTILS::OPEN_FILE_BY_NAME("viverodu.fle", number, "");
    }
}

void TEXT_TO_REAL(double& value, std::string_view text)
{
    if (text.size() <= 4) {
        value = 0;
        return;
    }
    // The five characters become the low-order bytes of the double; the
    // file's bytes 5,001 to 5,003 its high-order bytes.
    if (NEW_UTILS::openFile(kScratchFile).readOnly) {
        // A scratch file that cannot be written gives the same double,
        // put together here instead of in the file.
        std::string high(3, '\0');
        VBREWRDA::GET_TEXT(kScratchFile, 5000, high);
        const std::string raw = std::string(text.substr(0, 5)) + high;
        std::memcpy(&value, raw.data(), sizeof value);
        return;
    }
    VBREWRDA::PUT_TEXT_VALUE(kScratchFile, 4995, std::string(text.substr(0, 5)));
    VBREWRDA::GET_REAL(kScratchFile, 4995, value);
}

void READ_INDEXED_RECORD(std::int32_t n, std::string& name, std::string& data)
{
    auto missing = [&] {
        name = "NONE FOUND";
        data = "NO DATA\\";
    };
    // Nothing in the system opens the legacy file: without one every record is missing.
    if (INDEXED_FILE_NUMBER < 1 || !NEW_UTILS::isOpen(INDEXED_FILE_NUMBER) || n < 0) return missing();
    const std::int32_t file = INDEXED_FILE_NUMBER;
    std::string slot(5, '\0');
    VBREWRDA::GET_TEXT(file, 2 * INDEXED_FILE_BASE + 5 * n + 6, slot);
    if (slot.find(static_cast<char>(255)) != std::string::npos) return missing();
    std::int32_t offset = 0, length = 0;
    DECODE_4(offset, slot.substr(0, 3) + '\0');
    DECODE_2(length, slot.substr(3, 2));
    if (static_cast<std::int64_t>(NEW_UTILS::FILE_LENGTH(file)) < static_cast<std::int64_t>(offset) + length)
        return missing();
    std::string head(100, '\0');
    VBREWRDA::GET_TEXT(file, offset, head);
    const std::size_t end = head.find(static_cast<char>(254), 1);
    if (static_cast<unsigned char>(head[0]) == 255 || end == std::string::npos) return missing();
    name = head.substr(0, end);
    const std::int64_t dataLength = static_cast<std::int64_t>(length) - static_cast<std::int64_t>(name.size()) - 1;
    data.clear();
    if (dataLength > 1) {
        data.assign(static_cast<std::size_t>(dataLength), '\0');
        VBREWRDA::GET_TEXT(file, offset + static_cast<std::int32_t>(end) + 1, data);
    }
    if (!(name.size() >= 2 && name[1] == '\\')) {
        data.erase(std::remove_if(data.begin(), data.end(),
                                  [](char c) { return c == '\0' || static_cast<unsigned char>(c) == 255; }),
                   data.end());
    }
}

}   // namespace VBGENIN
