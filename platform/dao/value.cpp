#include "platform/dao/dao.h"

#include <cmath>

namespace dao {

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::string Value::toString() const
{
    if (auto* s = std::get_if<std::string>(&m_v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&m_v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&m_v)) return vb::CStr(*d);
    return {};
}

double Value::toDouble() const
{
    if (auto* d = std::get_if<double>(&m_v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&m_v)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&m_v)) {
        if (vb::equalsNoCase(*s, "True")) return -1.0;
        if (vb::equalsNoCase(*s, "False")) return 0.0;
        return vb::Val(*s);
    }
    return 0.0;
}

std::int64_t Value::toInt64() const
{
    if (auto* i = std::get_if<std::int64_t>(&m_v)) return *i;
    return vb::CLngLng(toDouble());
}

bool Value::toBool() const
{
    if (auto* s = std::get_if<std::string>(&m_v)) {
        if (vb::equalsNoCase(*s, "True") || vb::equalsNoCase(*s, "Yes") || vb::equalsNoCase(*s, "Y")) return true;
        if (vb::equalsNoCase(*s, "False") || vb::equalsNoCase(*s, "No") || vb::equalsNoCase(*s, "N")) return false;
    }
    return toDouble() != 0.0;
}

}   // namespace dao
