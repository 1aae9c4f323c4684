#include "engine/VBSTISUP.h"

#include <initializer_list>

namespace VBSTISUP {

namespace {

std::string mapOf(std::initializer_list<int> codes)
{
    std::string map;
    for (const int c : codes) map += static_cast<char>(c);
    return map;
}

// One character per column of a catalog group table (after its function and
// item columns): the property field the column goes to, 0 for none.
const std::string& tableMap(std::int32_t J)
{
    static const std::string maps[] = {
        // 1: back members (also 10 and 12)
        mapOf({2, 11, 12, 3, 4,  8,  9,  25, 10, 6,  26, 19, 13, 20, 21, 22, 23,
               5, 18, 17, 0, 14, 15, 16, 28, 29, 30, 31, 32, 34, 35, 36, 33}),
        // 2: stops
        mapOf({2, 3, 4, 7, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0, 27}),
        // 3: adapters
        mapOf({2, 3, 4, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0}),
        // 4: face members
        mapOf({2, 3, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 28, 29, 30, 31, 32, 34, 35, 36, 33}),
        // 5: pressure plates
        mapOf({2, 3, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0, 28, 29, 30, 31, 32, 34, 35, 36, 33}),
        // 6: channels
        mapOf({2, 3, 4, 8, 9, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0}),
        // 7: vinyl
        mapOf({2, 7, 10, 6, 27}),
        // 8: stiffeners
        mapOf({2, 6, 19, 13, 20, 21, 22, 23, 5, 14, 15, 16}),
        // 9: fillers
        mapOf({2, 3, 4, 8, 9, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0, 14, 15, 16}),
        // 11: flashings
        std::string(),
    };
    switch (J) {
    case 10:
    case 12:
        return maps[0];
    case 11:
        return maps[9];
    default:
        return maps[J - 1];
    }
}

}   // namespace

void get_map(std::int32_t J, std::string& map_)
{
    if (J < 1 || J > 12) return;
    map_ = tableMap(J);
}

}   // namespace VBSTISUP
