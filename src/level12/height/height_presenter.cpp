/*
 * Keeps one marker per climber on a height bar, keyed by the id the caller passes. The static
 * calls reach the bar through shared state, and markers requested before a bar exists wait in a
 * queue that OnCreate empties. UpdateView then writes the height as text and places the marker by
 * its share of the climb. Ids without a marker are ignored, so callers need not know whether a bar
 * is there.
 */
#include "level12/height/height_presenter.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "level12/data/level12_data_holder.h"

namespace Cragspire::Levels::Level_12 {
namespace {

struct State {
    Ref<HeightPresenter> instance;
    std::vector<std::pair<int, Template>> ids;  ///< Queued while there is no bar.
};

}  // namespace

void HeightView::Describe(Fields& fields) {
    fields.Required("_rectTransform", _rectTransform);
    fields("_heightOutput", _heightOutput);
    fields("IsPlayer", IsPlayer);
}

void HeightView::SetHeight(int height) {
    if (_heightOutput) _heightOutput->SetText(fmt::format("{:d}m", height));
}

HeightPresenter* HeightPresenter::Active() {
    return Shared<State>().instance.Get();
}

void HeightPresenter::Describe(Fields& fields) {
    fields.Required("_playerContainer", _playerContainer);
    fields.Required("_botContainer", _botContainer);
}

void HeightPresenter::OnCreate() {
    auto& state = Shared<State>();
    if (state.instance) return;
    state.instance = *this;
    // The instance must be set first, or AddView would queue these entries again. The exchange
    // empties the shared queue before the loop, so the loop walks a list that nothing else
    // changes.
    for (const auto& [id, view] : std::exchange(state.ids, {})) AddView(id, view);
}

void HeightPresenter::OnDestroy() {
    auto& state = Shared<State>();
    if (state.instance.Get() == this) state.instance = nullptr;
}

void HeightPresenter::AddView(int id, const Template& view) {
    HeightPresenter* presenter = Active();
    if (!presenter) {
        Shared<State>().ids.emplace_back(id, view);
        return;
    }
    // A repeated id keeps its first marker, and an empty template creates none.
    if (presenter->_heightViews.contains(id) || !view) return;
    SceneObject& marker = Instantiate(view);
    auto& heightView = marker.Get<HeightView>();
    marker.SetParent(heightView.IsPlayer ? presenter->_playerContainer.Get() : presenter->_botContainer.Get(),
                     Keep::LocalPose);
    presenter->_heightViews.emplace(id, heightView);
}

void HeightPresenter::RemoveView(int id) {
    auto& state = Shared<State>();
    // A counter that goes before the bar comes must not get a marker later.
    std::erase_if(state.ids, [id](const auto& queued) { return queued.first == id; });
    HeightPresenter* presenter = Active();
    if (!presenter) return;
    const auto entry = presenter->_heightViews.find(id);
    if (entry == presenter->_heightViews.end()) return;
    // The marker may already be gone, for instance with its container; the entry is erased either
    // way.
    if (entry->second) entry->second->Object().Destroy();
    presenter->_heightViews.erase(entry);
}

void HeightPresenter::UpdateView(int id, int height) {
    HeightPresenter* presenter = Active();
    if (!presenter) return;
    const auto entry = presenter->_heightViews.find(id);
    if (entry == presenter->_heightViews.end() || !entry->second || !entry->second->RectTransform()) return;
    HeightView& view = *entry->second;
    view.SetHeight(height);
    const float value = GetNormalizedValue(static_cast<float>(height));
    // Equal lower and upper y anchors pin the marker to one level of the bar, while x from 0 to 1
    // spans its full width.
    view.RectTransform()->SetAnchors({0, value}, {1, value});
}

float HeightPresenter::GroundHeight() {
    return Level12DataHolder::GroundHeight();
}

float HeightPresenter::EndHeight() {
    return Level12DataHolder::EndHeight();
}

float HeightPresenter::GetNormalizedValue(float height) {
    const float ground = GroundHeight();
    const float end = EndHeight();
    const float tolerance =
        std::max(1e-6F * std::max(std::abs(ground), std::abs(end)), 8 * std::numeric_limits<float>::min());
    if (std::abs(end - ground) < tolerance) return 0;
    // The height is already measured from the ground, so only the span is derived here: ground 20,
    // end 520 and height 125 give 125 / 500 = 0.25. Heights past the end stay at 1.
    return Clamp01(height / (end - ground));
}

}  // namespace Cragspire::Levels::Level_12
