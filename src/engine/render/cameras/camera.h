#pragma once

#include "engine/content/asset_id.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Engine {

/// Shows the scene from its object. The main camera fills the screen and goes wherever the live virtual camera is.
/// A camera with a `texture` draws into that picture instead, for the UI to show.
class Camera : public Component {
public:
    Lens lens;
    LayerMask cullingMask = LayerMask::All();

    /// The newest enabled camera without a texture, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    View ViewAt(Vec2 size) const;
    /// `pixel` counts from the screen's top left, as pointers do.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The pixel of a point and, as z, how far in front of the camera it is.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    bool IsBlending() const { return _live && _blended < _live->blendTime; }
    /// Goes to the live virtual camera with no blend: for a change of view that a cover hides, which must be over
    /// when the cover lifts.
    void CutToLive();
    /// Rattles the picture by up to `degrees`, dying down over `seconds`. The object itself stays still.
    void Shake(float degrees, float seconds);

    const Sprite& Texture() const { return _texture; }
    Vec2 TextureSize() const { return _textureSize; }
    bool ShowsSky() const { return _sky.value_or(!_texture); }
    /// False while it waits to be led, when only the sky is drawn.
    bool ShowsWorld() const { return _wasLed || !_waitsForLead; }

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void FollowLiveCamera();
    Quat ShakeTurn() const;

    Sprite _texture;  ///< The picture that this one replaces.
    Vec2 _textureSize{512};
    std::optional<bool> _sky;
    /// Shows nothing of the world until a virtual camera leads it, in a scene whose views are placed as it starts.
    bool _waitsForLead = false;

    Ref<VirtualCamera> _live;
    bool _wasLed = false;  ///< The first virtual camera is cut to.
    Shot _blendStart;
    float _blended = 0;  ///< Seconds.

    float _shakeDegrees = 0;
    float _shakeSeconds = 0;
    double _shakeEnd = 0;
};

}  // namespace Engine
