#pragma once

#include "special_levels/colour/field_piece.h"

namespace Cragspire::Levels::ChangeColor {

/// Lets a player see what the rounds do to the floor. The doomed colours blink while the call runs out, their tiles
/// fall away and shrink when they go, and every tile pops back into place when it returns. The tiles' colliders follow
/// the rounds at once: only the look lags behind. It allocates nothing once reserved.
class FieldMotion {
public:
    void Reserve(size_t tiles) { _moving.reserve(tiles); }

    /// Blinks every colour of `fields` but `kept`, faster and faster, until the next fall or `Finish`.
    void Warn(std::vector<FieldSetting>& fields, Color kept);
    /// Ends what plays, and starts the fall of the tiles added next.
    void BeginFall();
    /// Ends what plays, and starts the rise of the tiles added next.
    void BeginRise();
    /// A tile that has begun to fall or to rise.
    void Add(FieldPiece& piece) { _moving.emplace_back(piece); }
    /// Jumps to the end of what plays.
    void Finish();
    void Step(float seconds);

private:
    enum class Phase { Still, Falling, Rising };

    void Blink();
    void StopBlinking();
    void Show(float progress);
    /// Puts the moving tiles where they end, and stands still.
    void Settle();

    static constexpr float FallSeconds = 0.4F;
    static constexpr float RiseSeconds = 0.4F;

    std::vector<Ref<FieldPiece>> _moving;
    Phase _phase = Phase::Still;
    float _time = 0;

    std::vector<FieldSetting>* _blinking = nullptr;  ///< The colours, of which all but `_kept` blink.
    Color _kept;
    float _warningTime = 0;
    float _blinkPhase = 0;  ///< In whole blinks.
};

}  // namespace Cragspire::Levels::ChangeColor
