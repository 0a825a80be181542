#include "engine/animation/animator.h"

#include <bit>

#include "engine/content/fields.h"
#include "engine/engine.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/lens_surroundings.h"
#include "engine/render/shapes/shape.h"

namespace Engine {
namespace {

SceneObject* FindDescendant(const SceneObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        if (child->Name() == name) return child.get();
        if (SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

/// Metres that a camera which does not cut may travel between two looks, beyond the reach of its surroundings, within
/// which what is drawn is posed in every frame, drawn or not.
constexpr float Travel = 5;
/// Frames between an animator's looks at how near the camera is: a look visits its object, which most frames need not.
constexpr int64_t LookInterval = 8;
/// Metres that the camera moves in a frame when it cuts to somewhere else, which has every animator look again.
constexpr float Cut = 10;

}  // namespace

/// Where the main camera is, looked up once a frame for all the animators.
struct Animator::View {
    int64_t frame = -1;
    std::optional<Vec3> camera;
    float nearView = 0;  ///< Metres from it.
    uint32_t cuts = 0;

    void Refresh() {
        const int64_t now = Time().Frame();
        if (now == frame) return;
        frame = now;
        const Camera* main = Camera::Main();
        const std::optional<Vec3> seen = main ? std::optional(main->Object().Position()) : std::nullopt;
        const float reach = LensSurroundings::Reach() + Travel;
        if (seen.has_value() != camera.has_value() || (seen && Distance(*seen, *camera) > Cut) || reach != nearView)
            ++cuts;
        camera = seen;
        nearView = reach;
    }
    bool IsNear(Vec3 point, float reach) const {
        return !camera || Dot(*camera - point, *camera - point) < (nearView + reach) * (nearView + reach);
    }
};

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("speed", _speed);
    fields("unscaledTime", _usesUnscaledTime);
    fields("movesColliders", _movesColliders);
    fields("nearView", _isPosedNearView);
    fields.Operation("Play", [this](const std::string& state) { Play(state); });
    fields.Operation("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
    fields.Operation("SetTrue", [this](const std::string& name) { SetBool(name, true); });
    fields.Operation("SetFalse", [this](const std::string& name) { SetBool(name, false); });
}

void Animator::OnCreate() {
    if (!_state) SetController(_controller);
}

void Animator::OnEnable() {
    _view = &Shared<View>();
    _nearLook = {};
    _partsReach.reset();
    // Posing again in the same frame changes nothing, unless a state was played since.
    if (!_movesColliders) World::Current().Hooks.OnBeforeDraw.Subscribe(WhileEnabled(), [this] { PoseForFrame(); });
    // Parts that something else has moved meanwhile, such as a ragdoll, ease back.
    if (_state && _posedFrame >= 0) {
        BeginFade(_state->fade);
        _posedFrame = Time().Frame();
    }
}

void Animator::LateUpdate() {
    if (!_state) return;
    ChooseState();
    for (ParameterValue& parameter : _parameters) {
        if (parameter.isTrigger) parameter = {parameter.id};
    }
    Advance(_usesUnscaledTime ? Time().UnscaledDelta() : Time().Delta());
    if (_movesColliders || (_isPosedNearView && IsNearView())) PoseForFrame();
}

// What is near enough to be seen up close is posed before the late updates that follow, the camera's among them, so
// that a frame places the camera alike whether it is drawn or not.
bool Animator::IsNearView() {
    _view->Refresh();
    const int64_t now = Time().Frame();
    if (now - _nearLook.frame >= LookInterval || _nearLook.cuts != _view->cuts) {
        if (!_partsReach) _partsReach = PartsReach();
        _nearLook = {now, _view->cuts, _view->IsNear(Object().Position(), *_partsReach)};
    }
    return _nearLook.isNear;
}

// How far, over all the states, the clips move a part in its parent's units, and how much they scale it.
Animator::MotionSpan Animator::MotionSpanOf(const Part& part) const {
    MotionSpan span;
    for (const AnimatorState& state : _controller->States()) {
        if (const PartMotion* motion = state.clip.Find(part.name)) {
            span.travel = std::max(span.travel, motion->Travel());
            span.growth = std::max(span.growth, motion->Growth());
        }
    }
    return span;
}

// Metres from this object that a part's origin may come to: a part above it carries it round its own origin.
float Animator::OriginReach(size_t index, std::vector<float>& known) const {
    if (known[index] >= 0) return known[index];
    const SceneObject& pivot = *_parts[index].object;
    const SceneObject* parent = pivot.Parent();
    const Vec3 scale = parent ? glm::abs(parent->WorldPose().scale) : Vec3(1);
    const float travel = MotionSpanOf(_parts[index]).travel * std::max({scale.x, scale.y, scale.z});
    float reach = Distance(Object().Position(), pivot.Position()) + travel;
    for (const SceneObject* above = parent; above && above != &Object(); above = above->Parent()) {
        const auto carrier = std::ranges::find_if(_parts, [&](const Part& part) { return part.object.Get() == above; });
        if (carrier == _parts.end()) continue;
        reach = OriginReach(static_cast<size_t>(carrier - _parts.begin()), known) +
                Distance(above->Position(), pivot.Position()) + travel;
        break;
    }
    return known[index] = reach;
}

// Metres from this object that the shapes below the parts may come to, however the clips turn, move and scale them.
float Animator::PartsReach() const {
    std::vector<float> known(_parts.size(), -1);
    float reach = 0;
    for (size_t index = 0; index < _parts.size(); ++index) {
        const Part& part = _parts[index];
        if (!part.object) continue;
        const Vec3 pivot = part.object->Position();
        float size = 0;
        part.object->ForEachInChildren<Shape>(
            [&](const Shape& shape) {
                const Bounds bounds = shape.WorldBounds();
                size = std::max(size, Length(glm::max(glm::abs(bounds.min - pivot), glm::abs(bounds.max - pivot))));
            },
            Include::Inactive);
        reach = std::max(reach, OriginReach(index, known) + size * MotionSpanOf(part).growth);
    }
    return reach;
}

void Animator::OnDisable() {
    // Whoever takes over must find the same pose whether or not the game is drawn.
    if (Object().IsActiveInHierarchy()) PoseParts(1);
}

float Animator::GetFloat(ParameterId id) const {
    const ParameterValue* parameter = FindParameter(id);
    return parameter ? parameter->value : 0;
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (_state && controller == _controller) return;
    _controller = controller;
    _state = nullptr;
    for (Part& part : _parts) part.motionOf = nullptr;
    if (!controller) return;
    for (const auto& [name, value] : controller->Parameters()) {
        if (!FindParameter(name)) SetFloat(name, value);
    }
    for (const AnimatorState& state : controller->States()) {
        for (const PartMotion& motion : state.clip.motions) BindPart(motion.Part());
    }
    FindChecks();
    Enter(controller->States().back());
}

void Animator::FindChecks() {
    _checksFor = _controller.Get();
    _checks.clear();
    _firstCheck.clear();
    for (const AnimatorState& state : _checksFor->States()) {
        _firstCheck.push_back(static_cast<uint32_t>(_checks.size()));
        for (const ParameterCondition& condition : state.conditions) {
            const auto slot = static_cast<uint32_t>(&Parameter(condition.parameter) - _parameters.data());
            _checks.push_back({slot, condition.test, condition.threshold});
        }
    }
    _firstCheck.push_back(static_cast<uint32_t>(_checks.size()));
}

std::span<const Animator::Check> Animator::ChecksOf(size_t state) const {
    return std::span(_checks).subspan(_firstCheck[state], _firstCheck[state + 1] - _firstCheck[state]);
}

void Animator::Play(std::string_view state, float phase) {
    SetController(_controller);
    const AnimatorState* found = _controller->FindState(state);
    if (!found) throw std::invalid_argument(fmt::format("{} has no state {}", _controller->AssetId(), state));
    Enter(*found);
    BeginFade(0);
    _phase = Clamp01(phase);
}

Animator::ParameterValue& Animator::Parameter(ParameterId id) {
    if (const std::optional<size_t> slot = SlotOf(id)) return _parameters[*slot];
    _parameters.emplace_back(id);
    if (_parameters.size() * 2 > _slotsByHash.size()) {
        _slotsByHash.assign(std::max<size_t>(16, _slotsByHash.size() * 2), 0);
        for (size_t slot = 0; slot < _parameters.size(); ++slot) IndexParameter(slot);
    } else {
        IndexParameter(_parameters.size() - 1);
    }
    return _parameters.back();
}

const Animator::ParameterValue* Animator::FindParameter(ParameterId id) const {
    const std::optional<size_t> slot = SlotOf(id);
    return slot ? &_parameters[*slot] : nullptr;
}

// Those who drive an animator set the same few parameters in every frame, by name: a search through them all was
// among the frame's larger costs.
size_t Animator::FirstProbe(ParameterId id) const {
    const int bits = std::countr_zero(_slotsByHash.size());
    return static_cast<size_t>((id.Hash() * 0x9E3779B97F4A7C15) >> (64 - bits));
}

std::optional<size_t> Animator::SlotOf(ParameterId id) const {
    if (_slotsByHash.empty()) return std::nullopt;
    for (size_t probe = FirstProbe(id);; probe = (probe + 1) & (_slotsByHash.size() - 1)) {
        const uint32_t entry = _slotsByHash[probe];
        if (entry == 0) return std::nullopt;
        if (_parameters[entry - 1].id == id) return entry - 1;
    }
}

void Animator::IndexParameter(size_t slot) {
    size_t probe = FirstProbe(_parameters[slot].id);
    while (_slotsByHash[probe] != 0) probe = (probe + 1) & (_slotsByHash.size() - 1);
    _slotsByHash[probe] = static_cast<uint32_t>(slot + 1);
}

void Animator::BindPart(const std::string& name) {
    if (std::any_of(_parts.begin(), _parts.end(), [&](const Part& part) { return part.name == name; })) return;
    SceneObject* object = name == "." ? &Object() : FindDescendant(Object(), name);
    if (!object) Log::Error("{}: {} moves {}, which is not below it", Object().Path(), _controller->AssetId(), name);
    _parts.push_back({name, object, object ? object->LocalPose() : Pose()});
}

bool Animator::ConditionsHold(size_t state) const {
    return std::ranges::all_of(ChecksOf(state), [this](const Check& check) {
        return ParameterCondition::Holds(check.test, _parameters[check.slot].value, check.threshold);
    });
}

bool Animator::IsTriggered(size_t state) const {
    return std::ranges::any_of(ChecksOf(state),
                               [this](const Check& check) { return _parameters[check.slot].isTrigger; });
}

void Animator::ChooseState() {
    if (_checksFor != _controller.Get()) FindChecks();
    const std::vector<AnimatorState>& states = _checksFor->States();
    for (size_t index = 0; index < states.size(); ++index) {
        const AnimatorState& state = states[index];
        const bool holds = ConditionsHold(index);
        if (&state != _state) {
            if (holds && state.MayFollow(*_state)) return Enter(state);
        } else if (holds && IsTriggered(index)) {
            return Enter(state);
        } else if (state.once ? _phase < 1 || (holds && state.from.empty()) : holds) {
            return;
        }
    }
}

void Animator::Enter(const AnimatorState& state) {
    _state = &state;
    _speedParameter = state.speedFrom;
    _phase = 0;
    BeginFade(state.fade);
}

void Animator::BeginFade(float seconds) {
    _fadeLeft = seconds;
    _fadeLeftPosed = seconds;
}

void Animator::Advance(float seconds) {
    const float speed = _speed * _state->speed * (_state->speedFrom.empty() ? 1 : GetFloat(_speedParameter));
    const float phase = _phase + seconds * speed / _state->clip.length;
    _phase = _state->clip.loops ? Repeat(phase, 1) : Clamp01(phase);
    _fadeLeft = std::max(0.0F, _fadeLeft - seconds);
}

void Animator::PoseForFrame() {
    // A fade closes the gap between the parts as they are and the clip, so it may begin in the middle of another.
    const bool isFading = _fadeLeft > 0 && _posedFrame >= Time().Frame() - 1;
    PoseParts(isFading ? 1 - _fadeLeft / _fadeLeftPosed : 1);
}

void Animator::PoseParts(float weight) {
    if (!_state) return;
    _fadeLeftPosed = _fadeLeft;
    _posedFrame = Time().Frame();
    for (Part& part : _parts) {
        if (!part.object) continue;
        if (part.motionOf != _state) {
            part.motion = _state->clip.Find(part.name);
            part.motionOf = _state;
        }
        const Pose goal = part.motion ? part.motion->Sample(part.rest, _phase) : part.rest;
        const Pose& now = part.object->LocalPose();
        part.object->SetLocalPose(weight == 1 ? goal
                                              : Pose{Lerp(now.position, goal.position, weight),
                                                     Nlerp(now.rotation, goal.rotation, weight),
                                                     Lerp(now.scale, goal.scale, weight)});
    }
}

}  // namespace Engine
