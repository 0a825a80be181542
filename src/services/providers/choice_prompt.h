#pragma once

#include "core/game.h"

namespace Cragspire::Services {

/// A question that a local provider puts on the screen. Its buttons call `Choose`, which closes it.
class ChoicePrompt : public Component {
public:
    Event<const std::string&> OnChosen;

    /// It outlasts scene changes.
    static ChoicePrompt& Open(const Template& prompt);

    void Describe(Fields& fields) override;
    void Choose(const std::string& answer);
};

}  // namespace Cragspire::Services
