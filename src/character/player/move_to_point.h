#pragma once

#include <vector>

#include "character/player/clear_way.h"
#include "core/game.h"

namespace Engine {
class ParticleSystem;
class Trail;
}  // namespace Engine

namespace Cragspire::CharacterMovement {

/// Carries the player to another place in about a second, trailing a ribbon, and round whatever stands between. The
/// caller keeps the body from moving by itself meanwhile.
class MoveToPoint : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Await the result. The objects in `rotFollow` turn to `finalRot` on the way.
    TaskHandle DoMove(Vec3 posStart, Vec3 posEnd, Quat finalRot, std::vector<Ref<SceneObject>> rotFollow = {});

private:
    Task<> Move(ClearWay way, Quat finalRot, std::vector<Ref<SceneObject>> rotFollow);
    void Depart(Vec3 from);
    void Arrive(Vec3 to, Quat finalRot);
    void Play(const SoundClip& clip) const;

    Ref<SceneObject> _playerBase;
    Template _endParticlesTemplate;
    Template _trailTemplate;
    SoundClip _processClip;
    SoundClip _endClip;
    Vec3 _playerOffset{0, 0.5F, 0};  ///< Added to the end point.
    float _moveSpeed = 1;            ///< Whole moves a second.
    bool _needPlaySound = false;
    Scenery _scenery;  ///< What the way bends round; the camera behind the body needs room too.

    Ref<ParticleSystem> _endParticles;
    Ref<Trail> _trail;
};

}  // namespace Cragspire::CharacterMovement
