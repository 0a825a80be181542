#pragma once

#include "core/game.h"

namespace Engine {
class Rigidbody;
}

namespace Cragspire::Levels::Prison {

/// A floor that shakes under a character, falls apart and is whole again later. Its pieces are the bodies below it.
class BrokenFloor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Piece {
        Ref<Rigidbody> body;
        Pose atRest;
    };

    Task<> Break();

    float _brokeTime = 1.5F;  ///< Seconds of shaking.
    float _resetTime = 5;     ///< Seconds for which it is gone.
    SoundClip _brokenClip;

    std::vector<Piece> _pieces;
    TaskHandle _breaking;
};

}  // namespace Cragspire::Levels::Prison
