/*
 * DivududHint chooses a target, the nearest untaken figure or else the chest, and hands it to
 * HintLine, which draws a straight line to it from its own object. HintLine then redraws on a
 * timer in LateUpdate. Taking the target leads to ClearLine, which also empties the destination,
 * so later redraws have nothing to draw.
 */
#include "special_levels/figures/divudud_hint.h"

#include "engine/content/fields.h"
#include "engine/render/effects/line.h"
#include "levels/checkpoint/prize_chest.h"
#include "special_levels/figures/divudud_manager.h"

namespace Cragspire {

void HintLine::Describe(Fields& fields) {
    fields("destination", destination);
    fields("recalculatePath", recalculatePath);
    fields("recalculationTime", recalculationTime);
    fields.Check("recalculationTime", recalculationTime >= 0, "must not be negative");
}

void HintLine::OnCreate() {
    lr = Object().Get<Line>();
    // Draw passes world positions, which the line must not shift by its own object's transform.
    lr->SetWorldSpace(true);
    Draw();
}

void HintLine::Draw() {
    if (!destination) return;
    stopped = false;
    const std::array points{Object().Position(), destination->Position()};
    lr->SetPoints(points);
}

void HintLine::LateUpdate() {
    if (!recalculatePath) return;
    if (!stopped) time += Time().Delta();
    // With 0.1 seconds between redraws and frames of 0.04, the third frame redraws at 0.12 and the
    // spare 0.02 is dropped.
    if (time < recalculationTime || stopped) return;
    time = 0;
    Draw();
}

void HintLine::Clear() {
    lr->Clear();
    destination = nullptr;
}

void HintLine::Stop() {
    // Unlike Clear, this keeps the destination, so a later Draw can bring the line back.
    stopped = true;
    lr->Clear();
}

namespace Levels::Zudidaies {

void DivududHint::Describe(Fields& fields) {
    fields("_divududManager", _divududManager);
    fields("_playerPathDraw", _playerPathDraw);
    fields("_prizeChest", _prizeChest);
}

void DivududHint::SetDestination() {
    if (!_divududManager || !_playerPathDraw) return;
    _currentSeekDivudud = _divududManager->GetNearestDivudud(_playerPathDraw->Object().Position());
    if (_currentSeekDivudud) {
        _playerPathDraw->destination = _currentSeekDivudud->Object();
        // Earlier hints keep theirs, so collecting any figure once pointed at clears the line.
        _currentSeekDivudud->OnDivududGet.Subscribe(this, [this](int /*index*/) { ClearLine(); });
    } else if (_prizeChest) {
        _prizeChest->OnPrizeGet.Subscribe(this, &DivududHint::ClearLine);
        _playerPathDraw->destination = _prizeChest->Object();
    }
    _playerPathDraw->Draw();
}

void DivududHint::ClearLine() {
    if (_playerPathDraw) _playerPathDraw->Clear();
    _currentSeekDivudud = nullptr;
}

}  // namespace Levels::Zudidaies
}  // namespace Cragspire
