/*
 * Carries out the moves of a duel, poisoning and eating, for the human and for bots. The human's
 * moves wait for a tap on a lollipop of this table; the bots' moves wait a while and pick at
 * random. Both ways of eating share Bite, which brings the lollipop to the eater, and Swallow,
 * which takes it off the table and tells whether it was poisoned. Poisoning returns false, whereas
 * eating returns true for a poisoned lollipop.
 */
#include "special_levels/lollipop/table_actions.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "special_levels/lollipop/lolipop_view.h"

namespace Cragspire::Levels::VenomLolipop {
namespace {

using Settings::SoundHolder;

// Seconds.
constexpr float PauseAfterPoison = 1;
// Swallow waits this long before it destroys the lollipop, which gives the crumbs time to be seen,
// as they go with it.
constexpr float PauseAfterBite = 1;
constexpr float BotPoisonThought = 2;

// The list must not be empty, since there would be no element to return.
Ref<LolipopView> AnyOf(const LolipopList& views) {
    return views[Rng().Index(views.size())];
}

/// Shakes the lollipop, and follows it to the eater's `mouth`.
Task<> Bite(Ref<LolipopView> lolipop, ITablePlayer& eater, Vec3 mouth, VirtualCamera& camera) {
    co_await lolipop->Select();
    // The camera turns after the shake and before the flight, so it is on the eater when the
    // lollipop arrives.
    camera.lookAt = eater.Transform();
    // False, because the shake was done above and would otherwise run twice.
    co_await lolipop->Eat(false, eater.Transform().Position() + mouth);
}

/// Takes a bitten lollipop off the table. True if it was poisoned.
Task<bool> Swallow(Ref<LolipopView> lolipop, LolipopList& views) {
    co_await Delay(PauseAfterBite);
    std::erase(views, lolipop);
    lolipop->Object().Destroy();
    co_return lolipop->IsVenom();
}

}  // namespace

// The human's moves.

void TapAction::Describe(Fields& fields) {
    fields.Required("_layerToCollide", _layerToCollide);
    fields("_selectClip", _selectClip);
    fields.Inject(_gameState);
}

Task<Ref<LolipopView>> TapAction::WaitForTap(const LolipopList& views) const {
    Ref<LolipopView> tapped;
    // The condition also stores what it finds, so the wait ends with `tapped` set.
    co_await WaitUntil([&] { return static_cast<bool>(tapped = TappedNow(views)); });
    SoundHolder::PlayOneShot(_selectClip);
    co_return tapped;
}

LolipopView* TapAction::TappedNow(const LolipopList& views) const {
    const Camera* camera = Camera::Main();
    // Without a main camera or during a pause this finds nothing, and WaitForTap goes on waiting.
    if (!camera || _gameState->IsPaused()) return nullptr;
    for (const PointerEvent& event : Shared<InputState>().PointerEvents()) {
        if (event.phase != PointerEvent::Phase::Down) continue;
        const Ray ray = camera->ScreenPointToRay(event.position);
        const auto hit = Shared<Physics>().Raycast(ray.origin, ray.direction, Infinity,
                                                   {.layers = _layerToCollide, .hitTriggers = true});
        // A press that hits nothing, or something other than this table's lollipops, does not end
        // the search; another press in the same frame may still count.
        if (!hit) continue;
        // The next table's lollipops can be in the picture too.
        auto* lolipop = hit->collider->Object().Find<LolipopView>();
        if (lolipop && std::ranges::count(views, Ref(lolipop)) > 0) return lolipop;
        Log::Info("{}", hit->collider->Object().Name());
    }
    return nullptr;
}

void ChooseVenomAction::Describe(Fields& fields) {
    TapAction::Describe(fields);
    DescribeName(fields, "_actionLocaleName");
    fields.Required("_secondVenomShow", _secondVenomShow);
}

Task<bool> ChooseVenomAction::Execute(LolipopList& views, ITablePlayer& /*player*/, VirtualCamera& /*camera*/) {
    co_await PoisonOne(views);
    co_await Delay(PauseAfterPoison);
    const bool hasBonus = co_await _secondVenomShow->ShowRewardAd();
    // Taps are read from the current frame's events, so a press from the frame in which the offer
    // ended cannot pick the second lollipop.
    co_await NextFrame();
    if (hasBonus) co_await PoisonOne(views);
    co_return false;
}

Task<> ChooseVenomAction::PoisonOne(const LolipopList& views) const {
    const Ref<LolipopView> lolipop = co_await WaitForTap(views);
    // False marks the poison as the human's, so a bot that eats later does not steer around it.
    co_await lolipop->SetVenom(false);
}

void EatLolipopAction::Describe(Fields& fields) {
    TapAction::Describe(fields);
    DescribeName(fields, "_actionLocaleKey");
    fields("_eatOffset", _eatOffset);
    fields("_eatClip", _eatClip);
    fields("_eatVenomClip", _eatVenomClip);
}

Task<bool> EatLolipopAction::Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) {
    const Ref<LolipopView> lolipop = co_await WaitForTap(views);
    co_await Bite(lolipop, player, _eatOffset, camera);
    // The sound belongs between the two steps: the lollipop has reached the mouth and is not yet
    // destroyed.
    SoundHolder::PlayOneShot(lolipop->IsVenom() ? _eatVenomClip : _eatClip);
    co_return co_await Swallow(lolipop, views);
}

// A bot's moves.

void RandomChooseVenomAction::Describe(Fields& fields) {
    DescribeName(fields, "_actionLocalKey");
    fields("_selectClip", _selectClip);
}

Task<bool> RandomChooseVenomAction::Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& /*camera*/) {
    co_await Delay(BotPoisonThought);
    SoundHolder::PlayOneShotDistance(player.Transform().Position(), _selectClip);
    const Ref<LolipopView> lolipop = AnyOf(views);
    // A human opponent must not see which lollipop was poisoned, so it gets no shake and no new
    // look, just a pause. Between two bots the poison is shown.
    if (player.Opponent->IsHuman()) {
        lolipop->SetVenomSilent(true);
        co_await Delay(PauseAfterPoison);
    } else {
        co_await lolipop->SetVenom(true);
    }
    co_return false;
}

void RandomEatAction::Describe(Fields& fields) {
    DescribeName(fields, "_actionLocaleKey");
    fields("_waitRange", _waitRange);
    fields("_clickSound", _clickSound);
    fields("_eatSound", _eatSound);
    fields("_eatVenomClip", _eatVenomClip);
}

Task<bool> RandomEatAction::Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) {
    co_await Delay(Rng().Range(_waitRange));
    // Taken before the bite, since Swallow shortens the list.
    const bool isLast = views.size() == 1;
    Ref<LolipopView> lolipop = AnyOf(views);
    if (player.Opponent->IsHuman()) {
        // Against a human the bot draws again while its pick holds a bot's poison, with a frame
        // between draws. The last lollipop is eaten whatever it holds, as there is no other to
        // draw. Against another bot the first pick stands.
        while (!isLast && lolipop->IsBotVenom()) {
            lolipop = AnyOf(views);
            co_await NextFrame();
        }
        SoundHolder::PlayOneShot(_clickSound);
    }
    co_await Bite(lolipop, player, Vec3(0), camera);
    SoundHolder::PlayOneShotDistance(player.Transform().Position(), lolipop->IsVenom() ? _eatVenomClip : _eatSound);
    // Swallow must come first: with the operands swapped, a true `isLast` would skip it and leave
    // the last lollipop on the table. The result is true for that one even without poison.
    co_return co_await Swallow(lolipop, views) || isLast;
}

}  // namespace Cragspire::Levels::VenomLolipop
