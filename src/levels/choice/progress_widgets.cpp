/*
 * Shows a level's stored progress and resets it. The displays share one path: Refresh brings over
 * the older record, loads the progress under _saveName and hands it to the Show of the subclass.
 * Follow sets the level's values first and then takes that path. The reset button stands apart and
 * writes its zero to the store itself.
 */
#include "levels/choice/progress_widgets.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/level_progress.h"

namespace Cragspire::UI::Levels {

void LevelProgressWidget::Describe(Fields& fields) {
    fields("_level", _level);
    fields("_levelMaxPoints", _levelMaxPoints);
    fields.Check("_levelMaxPoints", _levelMaxPoints > 0, "must be positive");
    fields.Inject(_saveLoad);
}

void LevelProgressWidget::Follow(const Tools::LevelInfo& levelInfo) {
    _saveName = levelInfo.SaveKey;
    _level = levelInfo.LevelIndex;
    _levelMaxPoints = levelInfo.LevelMaxPoints;
    Refresh();
}

void LevelProgressWidget::Refresh() {
    // A widget that gets its level through Init may be constructed earlier, with no save name yet,
    // and then has nothing to load.
    if (_saveName.empty()) return;
    MigrateLegacyProgress();
    Show(Cragspire::Levels::LoadProgress(*_saveLoad, _saveName, _levelMaxPoints));
}

void LevelProgressWidget::MigrateLegacyProgress() const {
    namespace Keys = Cragspire::Levels::SaveKeys;
    // The older format holds one level and one point, so a single flag serves the whole store: the
    // widget whose _level matches ends the migration for the others too.
    if (_saveLoad->Load<bool>(Keys::WasLegacyLoaded)) return;
    if (int level = 0; !_saveLoad->TryLoad(Keys::LegacyLevel, level) || level != _level) return;

    // The page chooser still writes a 0 there, which must not replace real progress.
    const int point = _saveLoad->Load<int>(Keys::LegacyPoint);
    // Only a higher point is copied: an old 7 replaces a stored 3 but not a stored 9. The flag is
    // set in both cases.
    if (point > _saveLoad->Load<int>(_saveName)) _saveLoad->Save(_saveName, point);
    _saveLoad->Save(Keys::WasLegacyLoaded, true);
}

void ButtonLevelProgressEnablerBase::Describe(Fields& fields) {
    LevelProgressWidget::Describe(fields);
    fields.Required("_button", _button);
    // The content field has another name here, but fills the same _saveName that Refresh reads.
    fields("_levelProgressSaveName", _saveName);
}

void ButtonLevelProgressEnablerBase::Show(int progress) {
    _button->SetInteractable(progress != 0);
}

void LevelProgressTextViewBase::Describe(Fields& fields) {
    LevelProgressWidget::Describe(fields);
    fields.Required("_text", _text);
    fields("_fill", _fill);
    fields("_saveName", _saveName);
}

void LevelProgressTextViewBase::Show(int progress) {
    _text->Format("{}%", Cragspire::Levels::PercentOf(progress, _levelMaxPoints));
    // The casts keep the fraction: 5 of 20 points fill 0.25, where integer division would give 0.
    // The checks on the maximum keep the divisor above zero.
    if (_fill) _fill->SetFill(static_cast<float>(progress) / static_cast<float>(_levelMaxPoints));
}

void ButtonResetLevelProgress::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields("_sceneName", _sceneName);
    fields.Inject(_saveLoad);
}

void ButtonResetLevelProgress::OnEnable() {
    // _sceneName is read at the click, not here, so a level that Init sets later still counts.
    _button->OnClick.Subscribe(WhileEnabled(), [this] {
        _saveLoad->Save(_sceneName, 0);
        _saveLoad->Push();
    });
}

}  // namespace Cragspire::UI::Levels
