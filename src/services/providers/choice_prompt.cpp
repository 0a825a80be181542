/*
 * Opens a question over the game, with the cursor free while it exists, and hands the chosen
 * answer to whoever subscribed to OnChosen.
 */
#include "services/providers/choice_prompt.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace Cragspire::Services {

ChoicePrompt& ChoicePrompt::Open(const Template& prompt) {
    SceneObject& object = Instantiate(prompt);
    object.KeepAcrossScenes();
    Shared<InputState>().FreeCursorWhile(object);
    return object.Get<ChoicePrompt>();
}

void ChoicePrompt::Describe(Fields& fields) {
    fields.Operation("Choose", this, &ChoicePrompt::Choose);
}

void ChoicePrompt::Choose(const std::string& answer) {
    Object().Destroy();
    OnChosen.Raise(answer);
    // With the subscribers gone, a second press cannot deliver another answer.
    OnChosen.Clear();
}

}  // namespace Cragspire::Services
