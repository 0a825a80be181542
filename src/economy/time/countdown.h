#pragma once

#include "core/game.h"

namespace Cragspire {

/// The time that is left, in the units of a clock's face. What is overdue counts as none.
struct TimeLeft {
    explicit TimeLeft(double totalSeconds) {
        const auto whole = static_cast<int64_t>(std::max(totalSeconds, 0.0));
        days = whole / 86400;
        hours = whole / 3600 % 24;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    int64_t days, hours, minutes, seconds;
};

/// Measures stays in the background by the wall clock.
class BackgroundStopwatch {
public:
    /// Takes each change. On the return it gives the seconds away, and otherwise 0.
    double OnPaused(bool isPaused) {
        const std::optional<double> left =
            std::exchange(_leftAt, isPaused ? std::optional(Time().Wall()) : std::nullopt);
        return left && !isPaused ? Time().Wall() - *left : 0;
    }

private:
    std::optional<double> _leftAt;
};

}  // namespace Cragspire
