#pragma once

#include "engine/base/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/package/game/game_data.h"

namespace MOSSGATE::StrideKit {

/// `format` is a row of zeros: the fewest digits.
inline void ShowNumber(Text& label, int value, std::string_view format) {
    label.Format("{:0{}}", value, std::max<size_t>(format.size(), 1));
}

/// Each image is drawn only if its star is collected.
void ShowStars(const std::vector<Ref<Image>>& images, const Stars& stars);

/// In local time. `format` knows runs of y, M, d, H, h (from 1 to 12), m and s; a run's length is the fewest digits.
std::string FormatDate(DateTime time, std::string_view format);

}  // namespace MOSSGATE::StrideKit
