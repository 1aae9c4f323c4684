// Face colour entries of the frame's face-modification list:
// "NEW COLOR\4\<stick>\<colour>\" closed by chr(255), at most one per stick.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_text.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

namespace {

// The stick id is closed by its backslash, so stick 12 never matches 112.
std::string searchText(std::int32_t stick)
{
    return "NEW COLOR\\4\\" + vb::CStr(stick) + "\\";
}

}   // namespace

void CLEAN_FACE_MODIFICATIONS(const std::int32_t& STICK_ID)
{
    std::string* listOf = services().FaceModificationList ? services().FaceModificationList() : nullptr;
    if (!listOf) return;
    std::string& list = *listOf;
    std::size_t at = list.find(searchText(STICK_ID));
    if (at == std::string::npos) return;
    std::size_t end = list.find(static_cast<char>(255), at);
    list.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

void CHECK_FOR_NEW_FACE_COLOR(const std::int32_t& STICK_ID, std::int32_t& NEW_COLOR)
{
    const std::string* listOf = services().FaceModificationList ? services().FaceModificationList() : nullptr;
    if (!listOf) return;
    const std::string& list = *listOf;
    std::size_t at = list.find(searchText(STICK_ID));
    if (at == std::string::npos) return;
    NEW_COLOR = vb::CLng(text::value(text::fieldOf(std::string_view(list).substr(at), 4, "\\")));
}

}   // namespace FLDATUTILS
