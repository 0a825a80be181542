/*
 * Acts as an ad network that serves the game's own ads, with the local back end's settings
 * deciding how its calls go. A loaded full-screen ad can be shown once, through a play task that
 * the provider keeps in `_playing`, so that one plays at a time. A banner or rectangle view
 * fetches itself, puts its object on the screen, then reports the load and a payment. A failed
 * full-screen load throws a `ProviderError`, while a failed show or view load arrives as an event.
 */
#include "services/providers/local_ads.h"

#include "engine/base/json_convert.h"
#include "engine/ui/rect.h"
#include "services/providers/house_ad.h"
#include "services/providers/local_back_end.h"

namespace Cragspire::Services {
namespace {

// The names follow the order of `AdFormat`, whose value is the index: 1 with "load" gives
// "ads.load.rewarded". A value above 2 makes `at` throw.
std::string CallName(std::string_view operation, AdFormat format) {
    constexpr std::array formats{"interstitial", "rewarded", "appOpen"};
    return fmt::format("ads.{}.{}", operation, formats.at(static_cast<size_t>(format)));
}

// Asking for a response is a call of its own, so the settings can make it throw after the ad
// itself has loaded.
AdResponse HouseResponse() {
    if (!Shared<LocalBackEnd>().Accepts("ads.response")) throw ProviderError("the response is set to fail");
    return {"house", "a house ad"};
}

AdValue HouseAdValue() {
    const Json& setting = Shared<LocalBackEnd>().Setting("adValue");
    AdValue value;
    ReadMember(setting, "micros", value.micros);
    ReadMember(setting, "currency", value.currency);
    return value;
}

/// Gives the error of a call that fails, else nothing.
Task<std::string> TryCall(std::string name) {
    // Only a `ProviderError` becomes text. Any other exception goes on to whoever awaits the task.
    try {
        co_await Shared<LocalBackEnd>().Call(std::move(name));
        co_return "";
    } catch (const ProviderError& error) {
        co_return error.what();
    }
}

}  // namespace

// Has to be owned by a `shared_ptr`, as `Load` arranges, because `Show` passes
// `shared_from_this()` to the play task. The provider is held by plain reference and must outlive
// the ad.
class LocalAds::FullScreenAd : public IFullScreenAd, public std::enable_shared_from_this<FullScreenAd> {
public:
    const AdFormat format;

    FullScreenAd(LocalAds& provider, AdFormat adFormat) : format(adFormat), _provider(provider) {}

    std::optional<AdResponse> Response() const override { return HouseResponse(); }
    bool CanShow() const override { return !_isUsed && !_provider._playing.IsRunning(); }

    void Show(std::function<void()> onReward) override {
        if (!CanShow()) return;
        // Set before the task starts, and not cleared when the show fails, so another try needs a
        // newly loaded ad.
        _isUsed = true;
        _provider._playing = StartTask(_provider, _provider.Play(shared_from_this(), std::move(onReward)));
    }

private:
    LocalAds& _provider;
    bool _isUsed = false;
};

class LocalAds::View : public IAdView, public std::enable_shared_from_this<View> {
public:
    View(AdViewSize size, AdPosition position) : _isBanner(size == AdViewSize::Banner), _position(position) {}
    ~View() override {
        if (_object) _object->Destroy();
    }

    std::optional<AdResponse> Response() const override { return HouseResponse(); }
    void Load() override { StartTask(World::Current(), Fetch(weak_from_this())); }

    void SetVisible(bool isVisible) override {
        _isVisible = isVisible;
        if (_object) _object->SetActive(isVisible);
    }

private:
    // Takes a weak pointer so that a load under way does not keep a dropped view alive. The view
    // is looked up again after the wait, and if it is gone no event is raised.
    static Task<> Fetch(std::weak_ptr<View> weak) {
        const std::string call = weak.lock()->_isBanner ? "ads.load.banner" : "ads.load.mrec";
        const std::string error = co_await TryCall(call);
        const std::shared_ptr<View> view = weak.lock();
        if (!view) co_return;
        if (error.empty()) {
            view->Appear();
        } else {
            view->OnLoadFailed.Raise(error);
        }
    }

    void Appear() {
        // There may have been no object yet when `SetVisible` was called, so the wish kept in
        // `_isVisible` is applied here.
        _object = Instantiate(Template(_isBanner ? "services/banner" : "services/rectangle"), {.active = _isVisible});
        _object->KeepAcrossScenes();
        // One point serves as both anchor and pivot, which lines the rectangle up with the edge
        // from within: Top gives (0.5, 1), BottomRight (1, 0), and any other position (0.5, 0).
        const Vec2 corner(_position == AdPosition::BottomRight ? 1 : 0.5F, _position == AdPosition::Top ? 1 : 0);
        Rect& rect = _object->Child(0).Get<Rect>();
        rect.SetAnchors(corner, corner);
        rect.SetPivot(corner);
        OnLoaded.Raise();
        OnPaid.Raise(HouseAdValue());
    }

    bool _isBanner;
    AdPosition _position;
    bool _isVisible = false;
    Ref<SceneObject> _object;
};

LocalAds::LocalAds(World& world) {
    // The flag is turned round: going to the background raises false.
    world.OnBackgroundChanged.Subscribe(this,
                                        [this](bool isInBackground) { OnAppStateChanged.Raise(!isInBackground); });
}

Task<> LocalAds::Start() {
    return Shared<LocalBackEnd>().Call("ads.start");
}

Task<std::shared_ptr<IFullScreenAd>> LocalAds::Load(AdFormat format, std::string unitId) {
    co_await Shared<LocalBackEnd>().Call(CallName("load", format));
    // Checked after the call, so an empty unit still waits out the set delay and is counted.
    if (unitId.empty()) throw ProviderError("there is no such ad unit");
    co_return std::make_shared<FullScreenAd>(*this, format);
}

std::shared_ptr<IAdView> LocalAds::CreateView(const std::string& /*unitId*/, AdViewSize size, AdPosition position) {
    return std::make_shared<View>(size, position);
}

Task<> LocalAds::Play(std::shared_ptr<FullScreenAd> ad, std::function<void()> onReward) {
    if (const std::string error = co_await TryCall(CallName("show", ad->format)); !error.empty()) {
        ad->OnFailedToShow.Raise(error);
        co_return;
    }
    SceneObject& card = Instantiate(Template("services/ad_card"));
    card.KeepAcrossScenes();
    ad->OnOpened.Raise();
    ad->OnImpression.Raise();
    ad->OnPaid.Raise(HouseAdValue());

    const bool isWatched = co_await card.Get<HouseAdCard>().Play(ad->format == AdFormat::Rewarded);
    card.Destroy();
    // The reward comes before `OnClosed`, so a handler of the closing finds it already given. An
    // ad closed early skips the reward but still raises `OnClosed`.
    if (isWatched && onReward) onReward();
    ad->OnClosed.Raise();
}

}  // namespace Cragspire::Services
