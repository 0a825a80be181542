/*
 * Asks the player for ad consent and for a rating, each through a prompt whose closing ends the
 * waiting task. The consent answer lives in the preferences, so it outlasts the provider, while a
 * rating goes into the back end's record.
 */
#include "services/providers/local_prompts.h"

#include "engine/platform/preferences.h"
#include "services/providers/local_back_end.h"

namespace Cragspire::Services {
namespace {

constexpr std::string_view ConsentKey = "ad_consent";

}  // namespace

bool LocalConsent::IsGranted() {
    return Shared<Preferences>().Get(ConsentKey) == "granted";
}

Task<> LocalConsent::RequestUpdate() {
    return Shared<LocalBackEnd>().Call("consent.update");
}

// Any stored answer will do, a refusal included. `IsGranted` is the one that looks at what was
// said.
bool LocalConsent::IsConsentRequired() const {
    return !Shared<Preferences>().Has(ConsentKey);
}

Task<> LocalConsent::ShowFormIfRequired() {
    co_await Shared<LocalBackEnd>().Call("consent.form");
    // A second request while the form is open adds no other form, and waits for the same one. With
    // an answer already stored and no form open, the wait below ends at once.
    if (IsConsentRequired() && !_form) {
        _form = ChoicePrompt::Open(Template("services/consent"));
        _form->OnChosen.Subscribe(this, [](const std::string& answer) {
            Shared<Preferences>().Set(ConsentKey, answer);
            Shared<Preferences>().Save();
        });
    }
    co_await WaitUntil([this] { return !_form; });
}

void LocalConsent::Reset() {
    Shared<Preferences>().Delete(ConsentKey);
    Shared<Preferences>().Save();
}

Task<std::string> LocalReview::RequestFlow() {
    co_await Shared<LocalBackEnd>().Call("review.request");
    co_return "local";
}

Task<> LocalReview::Launch(std::string /*request*/) {
    co_await Shared<LocalBackEnd>().Call("review.launch");
    const Ref<ChoicePrompt> prompt = ChoicePrompt::Open(Template("services/review"));
    // Bound to the prompt's life, as the handler needs nothing from this provider.
    prompt->OnChosen.Subscribe(prompt.Life(), [](const std::string& stars) {
        if (!stars.empty()) Shared<LocalBackEnd>().Record("Review", "rating", Json::Object{{"stars", stars}});
    });
    co_await WaitUntil([prompt] { return !prompt; });
}

}  // namespace Cragspire::Services
