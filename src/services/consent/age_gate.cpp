/*
 * Asks once for an age group and stores the answer. The service creates the popup while nothing is
 * stored; a button then leads to Select, which saves, tells the listeners and removes the popup.
 */
#include "services/consent/age_gate.h"

#include "engine/content/fields.h"
#include "engine/platform/preferences.h"

namespace Cragspire {

bool AgeGatePopup::HasSelection() {
    return Shared<Preferences>().Has(Key);
}

void AgeGatePopup::Describe(Fields& fields) {
    fields.Required("under13", under13);
    fields.Required("between13and15", between13and15);
    fields.Required("over16", over16);
    fields.Required("over18", over18);
}

void AgeGatePopup::OnCreate() {
    // IsOpen watches this token, so it turns false by itself when the popup dies.
    Shared<Statics>().open = this;
    under13->OnClick.Subscribe(this, [this] { Select("age_under13"); });
    between13and15->OnClick.Subscribe(this, [this] { Select("age_13_15"); });
    over16->OnClick.Subscribe(this, [this] { Select("age_16_17"); });
    over18->OnClick.Subscribe(this, [this] { Select("age_18"); });
}

void AgeGatePopup::Select(const std::string& ageGroup) const {
    Preferences& preferences = Shared<Preferences>();
    // Stored before the event is raised, so a listener that calls HasSelection already gets true.
    preferences.Set(Key, ageGroup);
    preferences.Save();
    OnAgeChosen().Raise(ageGroup);
    Object().Destroy();
}

void AgeGateService::Describe(Fields& fields) {
    fields("requireAgeGate", requireAgeGate);
    fields.Required("popupTemplate", popupTemplate);
}

void AgeGateService::Construct(Container& container) {
    // Any stored value counts as an answer. The popup survives scene changes, so loading a level
    // cannot dismiss it unanswered.
    if (requireAgeGate && !AgeGatePopup::HasSelection()) container.Instantiate(popupTemplate).KeepAcrossScenes();
}

}  // namespace Cragspire
