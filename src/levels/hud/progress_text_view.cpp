/*
 * Shows progress as text and as a bar. `Init` stores the total and draws zero at once, so it has
 * to come before the first update.
 */
#include "levels/hud/progress_text_view.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/level_progress.h"

namespace Cragspire::Levels {

void ShowProgress(Text* text, Image* bar, int reached, int total) {
    if (text) text->Format("{}/{} ({}%)", reached, total, PercentOf(reached, total));
    // The casts keep the fraction, so 3 of 10 fills 0.3 and not 0. A total of 0 is never divided
    // by.
    if (bar) bar->SetFill(total > 0 ? static_cast<float>(reached) / static_cast<float>(total) : 0);
}

void ProgressTextView::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_fillImage", _fillImage);
}

void ProgressTextView::Init(int maxPoints) {
    _maxPoints = maxPoints;
    UpdateProgress(0);
}

void ProgressTextView::UpdateProgress(int progress) const {
    ShowProgress(_text.Get(), _fillImage.Get(), progress, _maxPoints);
}

}  // namespace Cragspire::Levels
