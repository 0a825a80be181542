#pragma once

#include "core/contracts/input_ui_request.h"
#include "core/contracts/save_load.h"

namespace MOSSGATE::StrideKit {

/// Does for a scene of this flow what the main menu and the towers' managers do for theirs: it uncovers the screen,
/// and in a level shows the controls, holds the cursor and passes on the pause key.
class PackageScene final : public Component {
public:
    void Construct(Cragspire::IInputUiRequest& controls, Cragspire::Save::ISaveLoad& saveLoad);
    void OnStart() override;

private:
    void ShowControls(bool isPlaying, bool isPaused) const;
    Task<> Uncover();

    Cragspire::IInputUiRequest* _controls = nullptr;
};

}  // namespace MOSSGATE::StrideKit
