#pragma once

#include "core/contracts/input_ui_request.h"
#include "core/contracts/save_load.h"
#include "core/input/player_input_system.h"

namespace MOSSGATE::StrideKit {

/// Does for a scene of this flow what the main menu and the towers' managers do for theirs: it uncovers the screen,
/// and in a level shows the controls, holds the cursor and passes on the pause key.
class PackageScene final : public Component {
public:
    void Construct(Cragspire::IInputUiRequest& controls, Cragspire::Input::PlayerInputSystem& input,
                   Cragspire::Save::ISaveLoad& saveLoad);
    void OnStart() override;

private:
    void ShowControls(bool isPlaying, bool isPaused) const;
    void FollowPlayerInput();
    Task<> Uncover();

    Cragspire::IInputUiRequest* _controls = nullptr;
    Cragspire::Input::PlayerInputSystem* _input = nullptr;
};

}  // namespace MOSSGATE::StrideKit
