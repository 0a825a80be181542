#pragma once

#include <limits>
#include <span>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Plays a controller's clips on the named parts below its object. The states advance every frame, but the parts are
/// posed in every frame only near the camera, or when "movesColliders" is set; elsewhere only for a frame that is
/// drawn. So the simulation may read them near the camera, as the camera does, and must not elsewhere. Disabled, it
/// leaves the parts where the clip has them, for others to move.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After everything that sets parameters.
    int ExecutionOrder() const override { return 1000; }
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Parameters keep their values when the controller changes. One that no state uses does nothing.

    void SetFloat(ParameterId id, float value) { Parameter(id).value = value; }
    void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// True for the next choice of a state only. It restarts a state that is playing already.
    void SetTrigger(ParameterId id) { Parameter(id) = {id, 1, true}; }
    float GetFloat(ParameterId id) const;
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Fades to the new controller's last state. Null stops the animation.
    void SetController(Ref<AnimatorController> controller);

    /// Jumps to a share of a state's length without a fade. Throws for an unknown state.
    void Play(std::string_view state, float phase = 0);
    /// Empty without a controller.
    std::string_view StateName() const { return _state ? std::string_view(_state->name) : ""; }
    /// How far the state has played, from 0 to 1.
    float Phase() const { return _phase; }

private:
    struct ParameterValue {
        ParameterId id;
        float value = 0;
        bool isTrigger = false;
    };

    struct View;

    struct Part {
        std::string name;
        Ref<SceneObject> object;
        Pose rest;
        /// Its motion in `motionOf`, found once rather than by name in every frame; null for none.
        const PartMotion* motion = nullptr;
        const AnimatorState* motionOf = nullptr;
    };

    ParameterValue& Parameter(ParameterId id);
    const ParameterValue* FindParameter(ParameterId id) const;
    std::optional<size_t> SlotOf(ParameterId id) const;
    size_t FirstProbe(ParameterId id) const;
    void IndexParameter(size_t slot);
    void BindPart(const std::string& name);

    /// A state's condition, with where in `_parameters` it looks.
    struct Check {
        uint32_t slot;
        ParameterCondition::Test test;
        float threshold;
    };
    void FindChecks();
    std::span<const Check> ChecksOf(size_t state) const;
    bool ConditionsHold(size_t state) const;
    bool IsTriggered(size_t state) const;
    void ChooseState();
    void Enter(const AnimatorState& state);
    void BeginFade(float seconds);
    void Advance(float seconds);

    bool IsNearView();
    struct MotionSpan {
        float travel = 0;
        float growth = 1;
    };
    MotionSpan MotionSpanOf(const Part& part) const;
    float OriginReach(size_t index, std::vector<float>& known) const;
    float PartsReach() const;
    void PoseForFrame();
    /// Moves every part this share of the way to where the clip has it.
    void PoseParts(float weight);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _usesUnscaledTime = false;
    bool _movesColliders = false;
    bool _isPosedNearView = true;
    View* _view = nullptr;  ///< The world's; set while enabled.
    /// Its last look at how near the camera is.
    struct NearLook {
        int64_t frame = std::numeric_limits<int64_t>::min() / 2;
        uint32_t cuts = 0;
        bool isNear = false;
    } _nearLook;
    std::optional<float> _partsReach;  ///< Worked out at its first look since it was enabled.

    std::vector<ParameterValue> _parameters;  ///< Only ever added to, so a place in it stays the same parameter's.
    /// Where in `_parameters` each parameter is, plus one, by its name's hash, with open addressing; 0 is free. It
    /// stays under half full.
    std::vector<uint32_t> _slotsByHash;
    /// The conditions of the controller's states, in the states' order: they are tested in every frame, and looking
    /// up each parameter by name showed among the frame's largest costs.
    std::vector<Check> _checks;
    std::vector<uint32_t> _firstCheck;               ///< Of each state, and then the number of checks.
    const AnimatorController* _checksFor = nullptr;  ///< The controller whose states the checks follow.
    std::vector<Part> _parts;
    const AnimatorState* _state = nullptr;  ///< In the controller, which outlives every scene.
    ParameterId _speedParameter;
    float _phase = 0;
    float _fadeLeft = 0;       ///< Seconds.
    float _fadeLeftPosed = 0;  ///< What was left when the parts were last posed.
    int64_t _posedFrame = -2;
};

}  // namespace Engine
