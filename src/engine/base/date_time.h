#pragma once

#include <compare>
#include <optional>

#include "engine/base/json.h"

namespace Engine {

/// A moment on the wall clock. Dates are in UTC, so that travel and summer time move no timer.
struct DateTime {
    static constexpr double Minute = 60;
    static constexpr double Hour = 60 * Minute;
    static constexpr double Day = 24 * Hour;

    double seconds = 0;  ///< Since 1970.

    /// The current world's wall clock.
    static DateTime Now();

    /// "2024-03-09T14:05:00.25Z". Reading also takes an offset such as "+02:00", or no zone.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(const std::string& text);
    /// "3/9/2024 2:05:00 PM".
    std::string ToUsText() const;
    static std::optional<DateTime> ParseUsText(const std::string& text);

    /// The start of this day.
    DateTime Date() const;
    /// Sunday is 0.
    int DayOfWeek() const;

    DateTime operator+(double span) const { return {seconds + span}; }
    /// In seconds.
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

Json ToJson(DateTime time);
void FromJson(const Json& json, DateTime& time);

}  // namespace Engine
