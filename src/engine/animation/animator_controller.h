#pragma once

#include <map>

#include "engine/animation/clip.h"
#include "engine/animation/parameter.h"
#include "engine/content/described.h"

namespace Engine {

/// A clip, and when an animator plays it.
struct AnimatorState {
    std::string name;
    std::vector<ParameterCondition> conditions;  ///< All must hold.
    std::vector<std::string> from;               ///< The only states it may follow, when not empty.
    bool once = false;                           ///< It plays to its end, and only then gives way to later states.
    float fade = 0.15F;                          ///< Seconds in which it takes over.
    float speed = 1;
    std::string speedFrom;  ///< A parameter that multiplies the speed.
    Clip clip;

    void Describe(Fields& fields);
    bool MayFollow(const AnimatorState& previous) const;
};

/// The states of an animator, most urgent first: it plays the first whose conditions hold, and starts in the last.
class AnimatorController final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// The parameters' names and their values until they are set.
    const std::map<std::string, float>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const AnimatorState* FindState(std::string_view name) const;

private:
    /// Describes a parameter or state that is used but not declared; empty when there is none.
    std::string FindUndeclaredName() const;

    std::map<std::string, float> _parameters;
    std::vector<AnimatorState> _states;
};

}  // namespace Engine
