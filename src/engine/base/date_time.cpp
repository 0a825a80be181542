/*
 * Converts between a count of seconds since 1970 in UTC and its written forms, ISO 8601 and US
 * style. Both writers split the count with ToCalendar, and both parsers go through FromCalendar,
 * which checks the ranges. Text that does not parse gives an empty optional, which FromJson turns
 * into a JsonError.
 */
#include "engine/base/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct CalendarTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

CalendarTime ToCalendar(int64_t seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
    // Rounds down, also before 1970: -1 falls on 31 December 1969 with 86399 seconds of the day
    // gone, so the time of day is never negative.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const auto ofDay = static_cast<int>((moment - midnight).count());
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), ofDay / 3600, ofDay / 60 % 60,
            ofDay % 60};
}

std::optional<DateTime> FromCalendar(const CalendarTime& time) {
    const auto date = std::chrono::year(time.year) / time.month / time.day;
    const auto isBelow = [](int value, int limit) { return value >= 0 && value < limit; };
    // Scanning accepts any digits, so this is where 30 February or 24:00 is refused.
    if (!date.ok() || !isBelow(time.hour, 24) || !isBelow(time.minute, 60) || !isBelow(time.second, 60))
        return std::nullopt;
    const auto days = static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count());
    return DateTime{days * DateTime::Day + time.hour * DateTime::Hour + time.minute * DateTime::Minute + time.second};
}

/// Seconds ahead of UTC.
std::optional<double> ParseZone(const std::string& zone) {
    // A time without a zone counts as UTC.
    if (zone.empty() || zone == "Z") return 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    if (zone.size() != 6 || std::sscanf(zone.c_str(), "%*1[+-]%2u:%2u", &hours, &minutes) != 2) return std::nullopt;
    // "+05:30" gives 19800 and "-05:00" gives -18000.
    return (zone[0] == '-' ? -1 : 1) * (hours * DateTime::Hour + minutes * DateTime::Minute);
}

}  // namespace

DateTime DateTime::Now() {
    return {Time().Wall()};
}

std::string DateTime::ToIso() const {
    // Rounds before splitting, so that 59.9996 s carries into the next minute.
    const int64_t milliseconds = std::llround(seconds * 1000);
    // Keeps the fraction positive before 1970: -1500 ms becomes second -2 and 500 ms.
    const int64_t fraction = (milliseconds % 1000 + 1000) % 1000;
    const CalendarTime time = ToCalendar((milliseconds - fraction) / 1000);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", time.year, time.month, time.day,
                                   time.hour, time.minute, time.second, fraction);
    // ".250" becomes ".25" and ".000" becomes ".", whose point then goes too. The point keeps the
    // zeros of the seconds from being erased.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    CalendarTime time;
    int length = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month, &time.day, &time.hour,
                    &time.minute, &time.second, &length) != 6)
        return std::nullopt;

    // The count of characters read so far, which is where a fraction or the zone begins.
    auto next = static_cast<size_t>(length);
    double fraction = 0;
    if (text[next] == '.') {
        for (double place = 0.1; text[++next] >= '0' && text[next] <= '9'; place /= 10)
            fraction += (text[next] - '0') * place;
    }
    const std::optional<DateTime> local = FromCalendar(time);
    const std::optional<double> zone = ParseZone(text.substr(next));
    if (!local || !zone) return std::nullopt;
    // The zone is ahead of UTC, so it is taken off: 12:00+02:00 is 10:00 UTC.
    return *local + (fraction - *zone);
}

std::string DateTime::ToUsText() const {
    const CalendarTime time = ToCalendar(static_cast<int64_t>(std::floor(seconds)));
    // Hour 0 is written as 12, 12 stays 12 and 13 becomes 1.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.month, time.day, time.year, (time.hour + 11) % 12 + 1,
                       time.minute, time.second, time.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::ParseUsText(const std::string& text) {
    CalendarTime time;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year, &time.hour,
                    &time.minute, &time.second) != 6)
        return std::nullopt;
    const bool isAfternoon = text.ends_with(" PM");
    if ((!isAfternoon && !text.ends_with(" AM")) || time.hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    time.hour = time.hour % 12 + (isAfternoon ? 12 : 0);
    return FromCalendar(time);
}

DateTime DateTime::Date() const {
    return {std::floor(seconds / Day) * Day};
}

int DateTime::DayOfWeek() const {
    constexpr int thursday = 4;  // 1 January 1970.
    // Sunday is 0. Adding 7 keeps days before 1970 in range: day -1 gives 3, a Wednesday.
    return (static_cast<int>(std::floor(seconds / Day)) % 7 + 7 + thursday) % 7;
}

Json ToJson(DateTime time) {
    return time.ToIso();
}

void FromJson(const Json& json, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::ParseIso(json.AsString());
    if (!parsed) throw JsonError("expected a date and time, found " + json.Dump());
    time = *parsed;
}

}  // namespace Engine
