// Parts of the frame: the item address that plays a part function and the
// framing width of a part.
#include "catalog/partdata/FLDATUTILS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

namespace VBFRMPRT {

std::int32_t PART_NO_(std::int32_t function, std::int32_t doorGroup)
{
    using namespace frame_state;
    std::string key;
    VBGENIN::ENCODE_3(function < 0 ? -function : function, key);
    key = key.substr(0, 3) + static_cast<char>(doorGroup);
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8) {
        if (PartListOfFrame.compare(p, 4, key) == 0) {
            std::int32_t o4 = 0;
            VBGENIN::DECODE_4(o4, std::string_view(PartListOfFrame).substr(p + 4, 4));
            return o4;
        }
    }
    return 0;
}

namespace {

double catalogWidth(std::int32_t o4)
{
    std::string none;
    return FLDATUTILS::RECALL_FRAMING_WIDTH(o4, none);
}

}   // namespace

std::int32_t FR_WID(std::int32_t c, std::int32_t& override)
{
    using namespace frame_state;
    using namespace VBGEOUT1;
    std::string packed;
    VBGENIN::ENCODE_4(c, packed);
    const std::string key = packed.substr(0, 4) + static_cast<char>(250);
    for (std::size_t p = 0; p + 8 <= FramingWidthCache.size(); p += 8) {
        if (FramingWidthCache.compare(p, 5, key) == 0) {
            std::int32_t w = 0;
            VBGENIN::DECODE_3(w, std::string_view(FramingWidthCache).substr(p + 5, 3));
            return w;
        }
    }
    if (c == 0) return 0;
    if ((OmitLeftJamb && c == PART_NO_(FunctionCode(LEFT_JAMB), 0)) ||
        (OmitRightJamb && c == PART_NO_(FunctionCode(RIGHT_JAMB), 0)) ||
        (OmitHead &&
         (c == PART_NO_(FunctionCode(HEAD), 0) || (FramePanels == 1 && c == PART_NO_(FunctionCode(HEADER), 0)))) ||
        (OmitSill && (c == PART_NO_(FunctionCode(SILL), 0) || c == PART_NO_(FunctionCode(THRESHOLD), 1))))
        return 0;
    const double unit = gbl::ModelUnitsPerInch;
    std::int32_t width = 0;
    if (c <= 10000) {
        if (override != 0) width = override;
        if (width == 0) width = vb::CLng(unit * catalogWidth(c));
    } else {
        width = vb::CLng(unit * catalogWidth(c % 10000) + unit * catalogWidth(c / 10000));
    }
    std::string w3;
    VBGENIN::ENCODE_3(width, w3);
    FramingWidthCache += key + w3.substr(0, 3);
    return width;
}

}   // namespace VBFRMPRT
