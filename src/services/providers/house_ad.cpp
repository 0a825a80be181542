/*
 * Plays the game's own ads. A view takes the next pitch from the shared rotation each time it is
 * enabled, while the card freezes the game, counts down and tells whether it ran to its end.
 */
#include "services/providers/house_ad.h"

#include "economy/items/shop_items_container.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/ui/localization.h"
#include "services/providers/local_prompts.h"

namespace Cragspire::Services {

void HousePitches::Pitch::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("color", color);
    fields.Required("title", titleKey);
    fields.Required("line", lineKey);
    fields("item", itemId);
}

void HousePitches::Describe(Fields& fields) {
    fields.Required("pitches", _pitches);
    // Next takes a remainder by the list's size, so an empty list must not get through.
    fields.Check("pitches", !_pitches.empty(), "there must be one at least");
}

const HousePitches::Pitch& HousePitches::Next() {
    const auto isOwned = [](const Pitch& pitch) {
        const Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(pitch.itemId);
        return item && item->IsBought();
    };
    // Owned items are skipped only with consent; without it the pitches simply take turns. If all
    // three of three are owned and the turn is at 1, it passes 1, 2 and 0, then returns 1, so the
    // loop always ends.
    for (size_t skipped = 0;; ++skipped) {
        const Pitch& pitch = _pitches[_turn++ % _pitches.size()];
        if (skipped == _pitches.size() || !LocalConsent::IsGranted() || !isOwned(pitch)) return pitch;
    }
}

void HousePitchView::Describe(Fields& fields) {
    fields.Required("_pitches", _pitches);
    fields.Required("_icon", _icon);
    fields.Required("_backdrop", _backdrop);
    fields.Required("_title", _title);
    fields.Required("_line", _line);
}

void HousePitchView::OnEnable() {
    const HousePitches::Pitch& pitch = _pitches->Next();
    _icon->SetSprite(pitch.icon);
    _backdrop->SetColor(pitch.color);
    _title->SetKey(pitch.titleKey);
    _line->SetKey(pitch.lineKey);
}

void HouseAdCard::Describe(Fields& fields) {
    fields("_rewardedLength", _rewardedLength);
    fields("_plainLength", _plainLength);
    fields.Required("_progress", _progress);
    fields.Required("_countdown", _countdown);
    fields.Operation("Close", [this] { _isClosed = true; });
}

Task<bool> HouseAdCard::Play(bool isRewarded) {
    Shared<InputState>().FreeCursorWhile(this);
    Clock& clock = Time();
    // The scale is captured before it is set to 0, and put back however the coroutine ends. A
    // scale that something else has set meanwhile is left alone.
    const Finally resume([&clock, scale = clock.Scale()] {
        if (clock.Scale() == 0) clock.SetScale(scale);
    });
    clock.SetScale(0);

    const float length = isRewarded ? _rewardedLength : _plainLength;
    // Counts unscaled time, as scaled time stands still at scale 0.
    for (float elapsed = 0; elapsed < length && !_isClosed; elapsed += clock.UnscaledDelta()) {
        _progress->SetFill(elapsed / length);
        // Rounds up, so the count does not show 0 while time is left: 5 seconds long and 3.2 gone
        // shows 2.
        _countdown->SetText(Shared<Localization>().Format(isRewarded ? "ads.reward_in" : "ads.ends_in",
                                                          static_cast<int>(std::ceil(length - elapsed))));
        co_await NextFrame();
    }
    // True only if the card was not closed early; a rewarded ad's caller can tell from this
    // whether it was watched through.
    co_return !_isClosed;
}

}  // namespace Cragspire::Services
