#pragma once

#include "core/game.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace Cragspire::Save {

/// Marks a button meant to reset the progress. Its click does nothing on purpose: one stray tap must not cost a player
/// everything.
class ClearSavesButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_button", _button); }

private:
    Ref<Button> _button;
};

}  // namespace Cragspire::Save
