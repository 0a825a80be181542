/*
 * Polls the preferences in Update and shows a notice when saving begins to fail or works again.
 * Show restarts the notice's clock, and Update then ages it, fades it and hides it.
 */
#include "core/save/save_notice.h"

#include "engine/content/fields.h"
#include "engine/platform/preferences.h"

namespace Cragspire::Save {

void SaveNotice::Describe(Fields& fields) {
    fields.Required("_group", _group);
    fields.Required("_text", _text);
    fields.Required("_failingIcon", _failingIcon);
    fields.Required("_savedIcon", _savedIcon);
    fields.Required("_failingKey", _failingKey);
    fields.Required("_savedKey", _savedKey);
    fields("_showFor", _showFor);
    fields("_fadeFor", _fadeFor);
}

void SaveNotice::OnCreate() {
    Object().KeepAcrossScenes();
    Hide();
}

void SaveNotice::Update() {
    // The writer keeps trying on its own thread; a change either way is news, and nothing else is.
    if (const bool isFailing = Shared<Preferences>().IsSaveFailing(); isFailing != _isFailing) Show(isFailing);
    if (!_group->Object().IsActiveSelf()) return;
    _shown += Time().UnscaledDelta();
    if (_shown >= _showFor) return Hide();
    // The alpha stays at 1 until the last _fadeFor seconds: with 4 and 0.6, it is 0.3 / 0.6 = 0.5
    // after 3.7 seconds.
    _group->SetAlpha(std::clamp((_showFor - _shown) / _fadeFor, 0.0F, 1.0F));
}

void SaveNotice::Show(bool isFailing) {
    // Remembered so that Update does not show the same news again in the next frame, which would
    // hold the clock at its start.
    _isFailing = isFailing;
    _shown = 0;
    _text->SetKey(isFailing ? _failingKey : _savedKey);
    _failingIcon->SetActive(isFailing);
    _savedIcon->SetActive(!isFailing);
    _group->Object().SetActive(true);
}

}  // namespace Cragspire::Save
