#pragma once

#include "core/game.h"
#include "engine/injection/container.h"
#include "engine/ui/button.h"

namespace Cragspire {

/// Asks for the player's age group, and keeps it in the device's preferences.
class AgeGatePopup : public Component {
public:
    static constexpr std::string_view Key = "age_group";

    static Event<const std::string&>& OnAgeChosen() { return Shared<Statics>().onAgeChosen; }
    static bool HasSelection();
    static bool IsOpen() { return Shared<Statics>().open.IsAlive(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Select(const std::string& ageGroup) const;

private:
    struct Statics {
        Event<const std::string&> onAgeChosen;
        LifeToken open;
    };

    Ref<Button> under13;
    Ref<Button> between13and15;
    Ref<Button> over16;
    Ref<Button> over18;
};

/// Brings up the popup until an age group is stored.
class AgeGateService : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container);

private:
    bool requireAgeGate = false;
    Template popupTemplate;
};

}  // namespace Cragspire
