// The version record of a frame, byte for byte: header, outline and
// attribute blocks, then the frame's lists and scalars in their fixed order.
// One list of the items (visitItems) serves writing and reading, so the two
// cannot drift apart.
#include "engine/vb_grsup.h"

#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <type_traits>

namespace vb_grsup {

namespace {

using namespace frame_state;

constexpr long kSlots = 100;          // outline slots 0..100
constexpr long kFirstBlockMax = 92;   // the first block ends at slot 92 at most
constexpr long kSecondBlock = 86;     // the second block holds slots 86..100

// An element of a stick table, 0 outside its bounds (a table not yet sized
// holds nothing).
std::int32_t at(const vb::Array<std::int32_t>& a, long i, long j)
{
    if (!a.dimensioned() || i < a.LBound(1) || i > a.UBound(1) || j < a.LBound(2) || j > a.UBound(2)) return 0;
    return a(i, j);
}

std::int32_t at(const vb::Array<std::int32_t>& a, long i)
{
    if (!a.dimensioned() || i < a.LBound(1) || i > a.UBound(1)) return 0;
    return a(i);
}

// Writes the items.
struct Writer {
    VBREWRDA::RecordWriter& out;
    void whole(std::int32_t& v) { out.putLong(v); }
    void count(std::int32_t& v) { out.putLong(v); }
    void integer(std::int32_t& v) { out.putInteger(vb::CInt(v)); }
    void real(double& v) { out.putReal(v); }
    void text(std::string& v) { out.putText(v); }
    void emptyText() { out.putText({}); }
    void longs(vb::Array<std::int32_t>& a, long last)
    {
        for (long i = 0; i <= last; ++i) out.putLong(at(a, i));
    }
    // Items 91 and 92 are always written.
    bool optionalPair() { return true; }
};

// Reads the items; with apply false it only checks them.
struct Reader {
    VBREWRDA::RecordReader& in;
    bool apply;
    void whole(std::int32_t& v)
    {
        const std::int32_t x = in.getLong();
        if (apply) v = x;
    }
    // A count that the layout of the items after it depends on: read in
    // every pass into the caller's local.
    void count(std::int32_t& v) { v = in.getLong(); }
    void integer(std::int32_t& v)
    {
        const std::int32_t x = in.getInteger();
        if (apply) v = x;
    }
    void real(double& v)
    {
        const double x = in.getReal();
        if (apply) v = x;
    }
    void text(std::string& v)
    {
        if (apply)
            v = in.getText();
        else
            in.skipText();
    }
    void emptyText() { in.skipText(); }
    // Elements 0..last, the array sized to hold at least 0..minUpper.
    void longs(vb::Array<std::int32_t>& a, long last, long minUpper = 10)
    {
        if (last < -1) in.damaged("a count is negative");
        in.need(static_cast<std::size_t>(last + 1) * 4);
        if (!apply) {
            for (long i = 0; i <= last; ++i) in.getLong();
            return;
        }
        a.ReDim(0, std::max(last, minUpper));
        for (long i = 0; i <= last; ++i) a(i) = in.getLong();
    }
    bool optionalPair() { return in.remaining() >= 8; }
};

template <class V>
void visitItems(V& v)
{
    v.whole(MaximumFramingWidth);
    v.whole(StickLevelOffset);
    v.whole(StickRecordWidth);
    v.text(StickRecordString);
    v.text(FramePropertyString);
    v.text(FixedPanelWidthList);
    std::int32_t panels = FramePanels;
    v.count(panels);
    if constexpr (std::is_same_v<V, Reader>) {
        if (panels < 0 || panels > 32767) v.in.damaged("the panel count is out of range");
        if (v.apply) FramePanels = panels;
    }
    v.longs(FixedPanelWidths, panels);
    v.text(FixedRowHeightList);
    v.longs(PanelRowCounts, panels);
    for (std::string* s :
         {&FramingWidthCache, &MetalGroupName, &DoorGroupNameList, &DoorGapList, &DoorGroupParameterCache})
        v.text(*s);
    v.integer(ShapedStickCount);
    for (std::string* s :
         {&SHPD_STKS_, &FaceMemberDataList, &FixedButtList, &FrameGlazingList, &GlazingWeightList, &StructuralDataList})
        v.text(*s);
    v.integer(GlazedOpeningCount);
    v.whole(GlazingPerimeterTotal);
    for (std::string* s : {&GlazedOpeningList,
                           &GlazedOpeningIndex,
                           &OpeningList,
                           &FaceGapRules,
                           &VerticalPositionList,
                           &HorizontalPositionList,
                           &MetalPartTable,
                           &StopPartTable,
                           &AdapterPartTable,
                           &FaceMemberPartTable,
                           &PressurePlatesPartTable,
                           &ChannelPartTable,
                           &VinylPartTable,
                           &FillerPartTable,
                           &StiffenerPartTable,
                           &DoorPartTable,
                           &DoorRailDataList,
                           &PartListOfFrame,
                           &DoorLocationList,
                           &DoorIdTable,
                           &FrameAssemblyList,
                           &FrameReplacements,
                           &FrameAdditionsList,
                           &FrameDeletionsList,
                           &FaceModificationList,
                           &ReservedText1})
        v.text(*s);
    std::int32_t points = PerimeterPointCount;
    v.count(points);
    if constexpr (std::is_same_v<V, Reader>) {
        if (points < -2 || points + 2 > kSlots) v.in.damaged("the perimeter point count is out of range");
        if (v.apply) PerimeterPointCount = points;
    }
    v.whole(PerimeterWorkCount);
    for (auto* a :
         {&PerimeterX, &PerimeterY, &PerimeterZ, &InteriorPerimeterX, &InteriorPerimeterY, &InteriorPerimeterZ}) {
        if constexpr (std::is_same_v<V, Reader>)
            v.longs(*a, points + 2, kSlots);
        else
            v.longs(*a, points + 2);
    }
    v.text(PerimeterInsertString);
    v.text(MitreJointList);
    v.text(PerimeterPointString);
    v.text(PerimeterShapeString);
    v.whole(StickJointCount);
    v.text(PerimeterCodeString);
    v.whole(OverallFrameWidth);
    v.whole(OverallFrameHeight);
    v.text(StickJointRecords);
    v.text(CornerList);
    v.emptyText();
    for (std::string* s : {&UninsertedStickList, &LeftEndButtList, &RightEndButtList, &CleanFlagString,
                           &SHAPED_STICK_DIRECTORY, &FrameLinkText})
        v.text(*s);
    for (double& p : StructuralParameters) v.real(p);
    v.whole(RightJambChannelAllowance);
    v.whole(LeftJambChannelAllowance);
    v.whole(SillChannelAllowance);
    v.whole(HeadChannelAllowance);
    v.whole(FaceMemberDesignStyle);
    v.whole(FaceMemberDesign);
    v.text(INSERT_LIST);
    v.text(GlazingChangeList);
    if (v.optionalPair()) {
        v.whole(LeastOpeningWidth);
        v.whole(LeastOpeningHeight);
    }
    v.text(GlazingDimensionList);
    v.text(ReservedText2);
}

bool liveStick(long k)
{
    return k == 0 || at(StickAttributeTable, k, STK_LEVEL) <= 249;
}

// Slots 98 and 99 of a perimeter point list: the smallest and largest |x| and
// y of points 0..n (starting from twice the frame's size and from 0); slot
// 100 of X the count n, for the first list.
void perimeterExtents(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, bool withCount)
{
    const long n = std::min<long>(PerimeterPointCount, kSlots);
    if (!x.dimensioned() || !y.dimensioned() || x.UBound(1) < kSlots || y.UBound(1) < kSlots) return;
    std::int64_t xMin = 2 * static_cast<std::int64_t>(FrameWidth), yMin = 2 * static_cast<std::int64_t>(FrameHeight);
    std::int64_t xMax = 0, yMax = 0;
    for (long i = 0; i <= n; ++i) {
        const std::int64_t ax = std::abs(static_cast<std::int64_t>(x(i)));
        xMin = std::min(xMin, ax);
        xMax = std::max(xMax, ax);
        yMin = std::min<std::int64_t>(yMin, y(i));
        yMax = std::max<std::int64_t>(yMax, y(i));
    }
    auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    x(98) = clamp(xMin);
    x(99) = clamp(xMax);
    y(98) = clamp(yMin);
    y(99) = clamp(yMax);
    if (withCount) x(100) = static_cast<std::int32_t>(std::max<long>(n, 0));
}

// Reads (checks, or checks and applies) a whole record.
void readRecord(std::string_view record, bool apply)
{
    VBREWRDA::RecordReader in(record, "The stored frame record");
    const std::int32_t size = in.getLong();
    const std::int32_t n = in.getInteger();
    const std::int32_t a = in.getInteger();
    const std::int32_t last = in.getInteger();
    if (size < 0 || static_cast<std::size_t>(size) != record.size()) in.damaged("its size does not match its length");
    if (n < 0) in.damaged("the stick count is negative");
    if (a < 0 || a > StickAttributeCount) in.damaged("its attribute count is not this system's");
    if (last < 0 || last > kSlots) in.damaged("its outline block is out of range");
    const std::size_t sticks = static_cast<std::size_t>(n) + 1;
    in.need(((static_cast<std::size_t>(last) + 1) * 3 + (static_cast<std::size_t>(a) + 1) +
             static_cast<std::size_t>(kSlots - kSecondBlock + 1) * 3) *
            sticks * 4);
    if (apply) SizeStickArrays(std::max(static_cast<long>(n) + 100, StickCapacity()));
    auto cell = [&](vb::Array<std::int32_t>& table, long k, long s) {
        const std::int32_t v = in.getLong();
        if (apply) table(k, s) = v;
    };
    for (long s = 0; s <= last; ++s)
        for (long k = 0; k <= n; ++k) {
            cell(StickOutlineX, k, s);
            cell(StickOutlineY, k, s);
            cell(StickOutlineZ, k, s);
        }
    for (long c = 0; c <= a; ++c)
        for (long k = 0; k <= n; ++k) cell(StickAttributeTable, k, c);
    for (long s = kSecondBlock; s <= kSlots; ++s)
        for (long k = 0; k <= n; ++k) {
            cell(StickOutlineX, k, s);
            cell(StickOutlineY, k, s);
            cell(StickOutlineZ, k, s);
        }
    Reader r{in, apply};
    visitItems(r);
    if (in.remaining() != 0) in.damaged("it holds bytes after its last item");
    if (!apply) return;
    if (StickCount() > StickCapacity()) GrowStickArrays(StickCount() + 100);
    MaxStickLevel = FramePropertyString.size() >= 5 ? static_cast<unsigned char>(FramePropertyString[4]) : 0;
    FrameHasDoorFlag = DoorLocationList.size() > 20 ? 1 : 0;
    perimeterExtents(PerimeterX, PerimeterY, true);
    perimeterExtents(InteriorPerimeterX, InteriorPerimeterY, false);
}

}   // namespace

std::string FrameRecordBytes()
{
    VBREWRDA::RecordWriter out;
    const std::int32_t n = StickCount();
    const std::int32_t a = StickAttributeCount;
    out.putLong(0);   // the size, patched at the end
    out.putInteger(vb::CInt(n));
    out.putInteger(vb::CInt(a));
    out.putInteger(0);   // the first block's last slot, patched
    out.bytes().reserve(static_cast<std::size_t>(n + 1) * (110 * 12 + 4 * (a + 1)) + 4096);

    // First outline block: slots 0..4 always, then up to the second empty slot.
    long last = kFirstBlockMax;
    int empties = 0;
    for (long s = 0; s <= kFirstBlockMax; ++s) {
        if (s >= 5) {
            bool empty = true;
            for (long k = 0; k <= n && empty; ++k)
                if (liveStick(k) && (at(StickOutlineX, k, s) || at(StickOutlineY, k, s) || at(StickOutlineZ, k, s)))
                    empty = false;
            if (empty && ++empties == 2) {
                last = s - 1;
                break;
            }
        }
        for (long k = 0; k <= n; ++k) {
            out.putLong(at(StickOutlineX, k, s));
            out.putLong(at(StickOutlineY, k, s));
            out.putLong(at(StickOutlineZ, k, s));
        }
    }
    for (long c = 0; c <= a; ++c)
        for (long k = 0; k <= n; ++k) out.putLong(at(StickAttributeTable, k, c));
    for (long s = kSecondBlock; s <= kSlots; ++s)
        for (long k = 0; k <= n; ++k) {
            out.putLong(at(StickOutlineX, k, s));
            out.putLong(at(StickOutlineY, k, s));
            out.putLong(at(StickOutlineZ, k, s));
        }
    Writer w{out};
    visitItems(w);
    out.patchLong(0, vb::CLng(static_cast<double>(out.size())));
    out.patchInteger(8, static_cast<std::int16_t>(last));
    return std::move(out.bytes());
}

void CheckFrameRecord(std::string_view record)
{
    readRecord(record, false);
}

void ApplyFrameRecord(std::string_view record)
{
    readRecord(record, true);
}

void ReadFrameRecord(std::string_view record)
{
    readRecord(record, false);   // every size and count checked first
    readRecord(record, true);
}

std::string WithPackedLength(const std::string& record)
{
    std::string length;
    VBGENIN::ENCODE_4(vb::CLng(static_cast<double>(record.size())), length);
    return record + length;
}

std::string_view WithoutPackedLength(std::string_view stored)
{
    if (stored.size() < 4) vb::raise(5, "The stored frame record is damaged: it is too short");
    for (std::size_t i = stored.size() - 4; i < stored.size(); ++i)
        if (static_cast<unsigned char>(stored[i]) > 249)
            vb::raise(5, "The stored frame record is damaged: its length is not a packed number");
    std::int32_t length = 0;
    VBGENIN::DECODE_4(length, stored.substr(stored.size() - 4));
    if (static_cast<std::size_t>(length) != stored.size() - 4)
        vb::raise(5, "The stored frame record is damaged: its length does not match");
    return stored.substr(0, stored.size() - 4);
}

}   // namespace vb_grsup
