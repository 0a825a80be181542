/*
 * Turns stars and dates into what the menus and the screen in play show. FormatDate cuts its
 * pattern into runs of equal characters and asks DateField for the value of each.
 */
#include "levels/package/ui/label_formats.h"

#include <ctime>

namespace MOSSGATE::StrideKit {
namespace {

std::optional<int> DateField(const std::tm& date, char letter, size_t digits) {
    switch (letter) {
        // tm_year counts from 1900, so 2024 is held as 124: "yyyy" gives 2024, while "y" and "yy"
        // give 24.
        case 'y': return digits > 2 ? date.tm_year + 1900 : date.tm_year % 100;
        case 'M': return date.tm_mon + 1;
        case 'd': return date.tm_mday;
        case 'H': return date.tm_hour;
        // Maps hour 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return (date.tm_hour + 11) % 12 + 1;
        case 'm': return date.tm_min;
        case 's': return date.tm_sec;
        default: return std::nullopt;
    }
}

}  // namespace

void ShowStars(const std::vector<Ref<Image>>& images, const Stars& stars) {
    // The shorter list sets the limit; images beyond the last star are left as they were.
    for (size_t i = 0; i < std::min(images.size(), stars.size()); ++i) images[i]->SetEnabled(stars[i]);
}

std::string FormatDate(DateTime time, std::string_view format) {
    const auto seconds = static_cast<std::time_t>(time.seconds);
    std::tm date{};
    localtime_r(&seconds, &date);
    std::string text;
    while (!format.empty()) {
        // When the rest of the pattern is a single run the search finds nothing and returns npos,
        // which min cuts to the length that is left.
        const size_t run = std::min(format.find_first_not_of(format.front()), format.size());
        const std::optional<int> field = DateField(date, format.front(), run);
        // Letters without a field, and separators, are copied as they are. With "MM/dd/y hh:mm", 5
        // March 2024 at 14:07 becomes "03/05/24 02:07".
        text += field ? fmt::format("{:0{}}", *field, run) : std::string(format.substr(0, run));
        format.remove_prefix(run);
    }
    return text;
}

}  // namespace MOSSGATE::StrideKit
