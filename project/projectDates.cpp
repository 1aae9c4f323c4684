#include "project/projectDates.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace projectDates {

namespace {

const QDate kEpoch(1899, 12, 30);

double fromDateTime(const QDateTime& t)
{
    const double days = static_cast<double>(kEpoch.daysTo(t.date()));
    const double secs = t.time().msecsSinceStartOfDay() / 1000.0;
    return days + secs / 86400.0;
}

bool toDateTime(double day, QDateTime& out)
{
    if (!std::isfinite(day) || day < -657434.0 || day > 2958465.999999) return false;
    double whole = std::floor(day);
    long long ms = std::llround((day - whole) * 86400000.0);
    if (ms >= 86400000LL) {
        whole += 1;
        ms -= 86400000LL;
    }
    out = QDateTime(kEpoch.addDays(static_cast<qint64>(whole)), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    return out.isValid();
}

}   // namespace

std::string ShortDate(double day)
{
    QDateTime t;
    if (!toDateTime(day, t)) return {};
    return t.date().toString("M/d/yyyy").toStdString();
}

std::string GeneralDate(double day)
{
    QDateTime t;
    if (!toDateTime(day, t)) return {};
    std::string text = ShortDate(day);
    const QTime time = t.time();
    if (time.msecsSinceStartOfDay() >= 500) text += " " + time.toString("h:mm:ss AP").toStdString();
    return text;
}

std::optional<double> ParseDate(const std::string& text)
{
    const QString s = QString::fromStdString(text).trimmed();
    for (const char* form : {"M/d/yyyy h:mm:ss AP", "M/d/yyyy"}) {
        const QDateTime t = QDateTime::fromString(s, form);
        if (t.isValid()) return fromDateTime(t);
    }
    return std::nullopt;
}

}   // namespace projectDates
