#pragma once

#include "core/game.h"

namespace Cragspire {

/// The on-screen controls and the pause button, in whichever layout is in use.
class IInputUiRequest {
public:
    Event<> OnPauseRequest;
    Event<> OnResumeRequest;

    virtual ~IInputUiRequest() = default;
    /// Tells the pause key whether it pauses or resumes.
    virtual void SetState(bool isPaused) = 0;
    /// The pause button shows when either flag is set.
    virtual void SetActive(bool isActive, bool enablePause) = 0;
    virtual void BlockPause(bool state) = 0;
};

}  // namespace Cragspire
