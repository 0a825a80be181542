#pragma once

// The local providers that ask the player something.

#include "services/back_ends/ad_back_ends.h"
#include "services/back_ends/store_back_ends.h"
#include "services/providers/choice_prompt.h"

namespace Cragspire::Services {

/// Either answer allows ads; a yes also lets them be chosen by what the player owns.
class LocalConsent : public IConsentProvider, public Tracked {
public:
    static bool IsGranted();

    bool CanRequestAds() const override { return !IsConsentRequired(); }
    Task<> RequestUpdate() override;
    bool IsConsentRequired() const override;
    Task<> ShowFormIfRequired() override;
    bool IsFormOpen() const override { return static_cast<bool>(_form); }
    void Reset() override;

private:
    Ref<ChoicePrompt> _form;
};

/// Asks for one to five stars, and writes them into the back end's record.
class LocalReview : public IReviewProvider {
public:
    Task<std::string> RequestFlow() override;
    Task<> Launch(std::string request) override;
};

}  // namespace Cragspire::Services
