/*
 * Reads an animator's states and parameters from described fields and checks that the names they
 * use resolve. The controller reads parameters and states first, then walks every state for a
 * condition, speed source or predecessor that was not declared. Name lookups are linear searches,
 * and state order matters because it sets urgency.
 */
#include "engine/animation/animator_controller.h"

#include "engine/content/fields.h"

namespace Engine {

void AnimatorState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("when", conditions);
    fields("from", from);
    fields("once", once);
    fields("fade", fade);
    fields("speed", speed);
    fields("speedFrom", speedFrom);
    // Length and looping come before the tracks, since reading the clip turns key times into
    // shares of that length and spaces keys by whether it loops.
    fields("length", clip.length);
    fields.Check("length", clip.length > 0, "must be above 0");
    // `loops` starts out true, so a state that plays once gives it up here; otherwise the check
    // below would reject it without any "loop" being asked for.
    clip.loops = clip.loops && !once;
    fields("loop", clip.loops);
    fields.Check("loop", !(clip.loops && once), "a state that plays once cannot loop");
    fields("tracks", clip);
}

bool AnimatorState::MayFollow(const AnimatorState& previous) const {
    return from.empty() || std::find(from.begin(), from.end(), previous.name) != from.end();
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", _parameters);
    fields.Required("states", _states);
    fields.Check("states", !_states.empty(), "needs a state");
    const std::string undeclared = FindUndeclaredName();
    fields.Check("states", undeclared.empty(), undeclared);
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto found =
        std::find_if(_states.begin(), _states.end(), [name](const AnimatorState& state) { return state.name == name; });
    return found == _states.end() ? nullptr : &*found;
}

// Stops at the first unresolved name, in state order, and returns the message that `Describe`
// reports.
std::string AnimatorController::FindUndeclaredName() const {
    for (const AnimatorState& state : _states) {
        for (const ParameterCondition& condition : state.conditions) {
            if (!_parameters.contains(condition.name))
                return state.name + " tests the unknown parameter " + condition.name;
        }
        if (!state.speedFrom.empty() && !_parameters.contains(state.speedFrom)) {
            return state.name + " takes its speed from the unknown parameter " + state.speedFrom;
        }
        for (const std::string& previous : state.from) {
            if (!FindState(previous)) return state.name + " follows the unknown state " + previous;
        }
    }
    return {};
}

}  // namespace Engine
