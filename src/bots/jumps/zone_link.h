#pragma once

#include "core/game.h"
#include "engine/navigation/path_finder.h"

namespace Cragspire::BotSystem {

/// Lets paths lead across a gap: from a random point of a rectangle around its object to one of a rectangle around
/// `end`. It makes nobody jump; a `JumpPoint` does.
class ZoneLink final : public Component {
public:
    Ref<SceneObject> end;
    Vec2 startSize{0};  ///< Metres along the world's x and z.
    Vec2 endSize{0};
    float costFactor = 1;
    bool oneWay = false;
    int linkTag = 0;
    int graphMask = -1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { RemoveLink(); }

    /// Draws new ends, and takes up changed fields.
    void Apply();
    LinkStatus Status() const { return _link ? _link->status : LinkStatus::Inactive; }
    bool IsActive() const { return Status() == LinkStatus::Active; }

private:
    class Upkeep;

    bool IsOutdated() const;
    void TryAddLink();
    void RemoveLink();

    std::shared_ptr<NavLink> _link;
    Ref<PathFinder> _finder;  ///< The one whose scans it listens to.
    Vec3 _linkedStart{0};     ///< Where the two objects were when the link was made.
    Vec3 _linkedEnd{0};
};

}  // namespace Cragspire::BotSystem
