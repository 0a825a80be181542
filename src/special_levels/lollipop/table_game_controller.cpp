/*
 * Runs the duel at one table, from taking chairs to naming the winner. The second sitter fills the
 * field and starts a coroutine, which lets the two sides move in turn until one eats poison. The
 * moves work directly on the list of lollipops here, and the chairs' flags tell the rest of the
 * level whether the table can be joined.
 */
#include "special_levels/lollipop/table_game_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/text.h"
#include "special_levels/lollipop/lolipop_view.h"

namespace Cragspire::Levels::VenomLolipop {
namespace {

constexpr int SmallFieldColumns = 4;
constexpr float PauseAfterMove = 1;  // Seconds.

/// Spreads `count` things of one `size` evenly over a centred `span`. Those that do not fit lie on its edge.
float PlaceInLine(int index, int count, float size, float span) {
    // Four things of size 1 on a span of 8 get a step of 2 and lie at -3, -1, 1 and 3. On a span
    // of 2 the step stays 1 and the reach is 0.5, so they lie at -0.5, -0.5, 0.5 and 0.5.
    const float step = std::max(size, span / static_cast<float>(count));
    // Not below zero, or a thing larger than the span would give clamp a lower bound above the
    // upper one.
    const float reach = std::max((span - size) / 2, 0.0F);
    return std::clamp(step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), -reach, reach);
}

}  // namespace

void TableGameController::Chair::Describe(Fields& fields) {
    fields.Required("Destination", Destination);
}

void TableGameController::Describe(Fields& fields) {
    fields.Required("_lolipopTemplate", _lolipopTemplate);
    fields("_fieldSize", _fieldSize);
    fields.Required("_fieldCollider", _fieldCollider);
    fields.Required("_fieldParent", _fieldParent);
    fields("_textParent", _textParent);
    fields.Required("_enemyText", _enemyText);
    fields.Required("_actionText", _actionText);
    fields.Required("_enemyStartActionLocaleKey", _enemyStartActionLocaleKey);
    fields.Required("_playerStartActionLocaleKey", _playerStartActionLocaleKey);
    fields.Required("_firstChairPlace", _firstChairPlace);
    fields.Required("_secondChairPlace", _secondChairPlace);
    fields.Required("_virtualCamera", _virtualCamera);
    fields.Required("_defaultView", _defaultView);
    fields("OnGameStarted", OnGameStarted);
    fields("OnGameEnded", OnGameEnded);
}

// The chairs.

BotSystem::TableDestination* TableGameController::GetFreePlace() const {
    // The same preference as in Sit, so a bot is called to the chair that the next sitter will
    // get.
    if (_firstChairPlace.IsFree) return _firstChairPlace.Destination.Get();
    return _secondChairPlace.IsFree ? _secondChairPlace.Destination.Get() : nullptr;
}

BotSystem::TableDestination* TableGameController::Sit(ITablePlayer& player) {
    if (!IsSitFree()) return nullptr;
    Chair& chair = _firstChairPlace.IsFree ? _firstChairPlace : _secondChairPlace;
    chair.Player = player;
    chair.IsFree = false;
    if (!IsSitFree()) {
        // The field must be there before the duel, whose first move already needs lollipops to
        // choose from.
        CreateField();
        Start(StartGame());
    }
    return chair.Destination.Get();
}

void TableGameController::StandUp() {
    _firstChairPlace.IsFree = true;
    _secondChairPlace.IsFree = true;
}

// The field.

void TableGameController::CreateField() {
    ClearField();
    // Small gives 4 columns and 3 rows, so 12 lollipops; Medium gives 5 by 4, so 20; Large gives 6
    // by 5, so 30.
    const int columns = SmallFieldColumns + static_cast<int>(_fieldSize);
    const int rows = columns - 1;
    const Vec3 field = _fieldCollider->Size();
    for (int i = 0; i < rows * columns; ++i) {
        auto& lolipop = Instantiate(_lolipopTemplate, {.parent = &*_fieldParent}).Get<LolipopView>();
        const Vec3 size = lolipop.LolipopSize();
        lolipop.Object().SetLocalPosition(
            {PlaceInLine(i % columns, columns, size.x, field.x), 0, PlaceInLine(i / columns, rows, size.z, field.z)});
        _spawnedLolipops.emplace_back(lolipop);
    }
}

void TableGameController::ClearField() {
    for (const Ref<LolipopView>& lolipop : _spawnedLolipops) {
        lolipop->Object().SetActive(false);
        lolipop->Object().Destroy();
    }
    _spawnedLolipops.clear();
}

// The duel.

Task<> TableGameController::StartGame() {
    // Set before the first wait, because TableController asks IsGameStarted right after Sit
    // returns.
    _isGameStarted = true;
    OnGameStarted.Raise(IsRealPlayer());
    const Ref<ITablePlayer> winner = co_await ExecuteGame();
    ClearField();
    // The chairs and the flag are cleared before the win is announced, so that listeners find a
    // table that can be joined again. From here IsRealPlayer is false, which is why the winner
    // itself is asked whether it is human.
    StandUp();
    _isGameStarted = false;
    winner->Win();
    OnGameEnded.Raise(winner->IsHuman());
}

Task<Ref<ITablePlayer>> TableGameController::ExecuteGame() {
    Ref<ITablePlayer> mover = _firstChairPlace.Player;
    Ref<ITablePlayer> other = _secondChairPlace.Player;
    mover->Opponent = other;
    other->Opponent = mover;
    // The loop stops without a swap, so the mover is then the loser. If the first sitter eats a
    // clean lollipop and the second then eats poison, the second is the mover and the first is
    // returned.
    while (!co_await PlayerMove(mover)) {
        std::swap(mover, other);
        co_await NextFrame();
    }
    co_return other;
}

Task<bool> TableGameController::PlayerMove(Ref<ITablePlayer> mover) {
    // Ask once per move, since TablePlayer turns from poisoning to eating on the call itself.
    ITableAction& action = mover->GetNextAction();
    if (IsRealPlayer()) {
        EnableText(true);
        _enemyText->SetKey(mover->IsHuman() ? _enemyStartActionLocaleKey : _playerStartActionLocaleKey);
        _actionText->SetKey(action.ActionName());
    }
    const bool atePoison = co_await action.Execute(_spawnedLolipops, *mover, *_virtualCamera);
    if (atePoison) {
        // Before the death, whose windows may stay up for a long time.
        EnableText(false);
        co_await mover->Kill();
    }
    _virtualCamera->lookAt = _defaultView;
    // The text of a harmless move stays readable through this pause.
    co_await Delay(PauseAfterMove);
    EnableText(false);
    co_return atePoison;
}

void TableGameController::EnableText(bool isShown) const {
    if (_textParent) _textParent->SetActive(isShown);
}

}  // namespace Cragspire::Levels::VenomLolipop
