// The marker characters of record strings, for building expected texts:
// C(n) is the one-character text of code n; F250..F255 the level markers.
#pragma once

#include <string>

namespace testsupport {

inline std::string C(int code)
{
    return std::string(1, static_cast<char>(code));
}

inline const std::string F250 = C(250);
inline const std::string F251 = C(251);
inline const std::string F252 = C(252);
inline const std::string F253 = C(253);
inline const std::string F254 = C(254);
inline const std::string F255 = C(255);

}   // namespace testsupport
