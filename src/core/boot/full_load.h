#pragma once

#include "core/game.h"

namespace Cragspire {

/// Sets the mock switch and the language before anything reads them.
class FullLoad : public Component {
public:
    /// The desktop layout, as against the touch one.
    static bool IsPC();
    /// Ads and analytics only log.
    static bool IsMock();
    static void ChangeLanguage(const std::string& language);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool _isMock = false;
};

}  // namespace Cragspire
