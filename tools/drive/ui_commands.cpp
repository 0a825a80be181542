#include "engine/input/input_state.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/floating_label.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_room.h"
#include "engine/ui/ui_node.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

Engine::Json Pixels(float value) {
    return Engine::Json(static_cast<int>(std::lround(value)));
}

Engine::Json Rect(const Engine::Box& box) {
    const Engine::Vec2 size = box.Size();
    return Engine::Json::Array{Pixels(box.min.x), Pixels(box.min.y), Pixels(size.x), Pixels(size.y)};
}

Engine::Json DescribeItem(const Engine::UiItem& item) {
    return Engine::Json::Object{
        {"path", item.path},           {"text", item.text},
        {"rect", Rect(item.box)},      {"backdrop", Rect(item.backdrop)},
        {"button", item.isButton},     {"interactable", item.isInteractable},
        {"overflows", item.overflows}, {"text_height", Pixels(item.textHeight)},
        {"world", item.isInWorld},     {"board", item.isOnBoard},
    };
}

/// The screen's items and, laid out as the next picture will show them, the labels of the world.
std::vector<Engine::UiItem> EveryItem(Session& session) {
    Engine::World& world = session.GetWorld();
    std::vector<Engine::UiItem> items = Engine::InspectUi();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return items;
    world.Shared<Engine::ScreenRoom>().Arrange();
    const Engine::View view = camera->ViewAt(world.Shared<Engine::InputState>().GetScreen().Size());
    std::ranges::move(Engine::InspectWorldLabels(view), std::back_inserter(items));
    return items;
}

/// The visible items with that path, or else with a path that ends so. Throws if there is none.
std::vector<Engine::UiItem> ItemsAt(Session& session, const std::string& path) {
    session.GetWorld();
    std::vector<Engine::UiItem> items = Engine::InspectUi();
    const bool isWhole = std::ranges::find(items, path, &Engine::UiItem::path) != items.end();
    std::erase_if(items, [&](const Engine::UiItem& item) {
        return isWhole ? item.path != path : !item.path.ends_with("/" + path);
    });
    if (items.empty()) throw std::runtime_error(path + " is not on the screen");
    return items;
}

/// Whether a path matches a pattern in which `*` stands for any run of characters.
bool Matches(std::string_view path, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return path == pattern;
    if (!path.starts_with(pattern.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (size_t from = star; from <= path.size(); ++from) {
        if (Matches(path.substr(from), rest)) return true;
    }
    return false;
}

/// A pad that takes touches over a part of the screen, drawn or not: it lies under everything by design.
bool IsTouchArea(const Engine::UiItem& item, Engine::Vec2 screen) {
    const Engine::Vec2 size = item.box.Size();
    return item.isButton && item.text.empty() && size.x * size.y > screen.x * screen.y / 8;
}

/// What a label in the world keeps from the interface of play, from the labels that float over things and from the
/// boards of the scenery, panel to panel, in pixels: documented as a share of the screen's height. None for the names
/// over the climbers among themselves, or for the interface itself: those only keep from covering each other.
std::optional<float> GapBetween(const Engine::UiItem& a, const Engine::UiItem& b, float screenHeight) {
    constexpr float RoomGap = 0.015F;  // Of the screen's height.
    constexpr float Rounding = 0.5F;   // Pixels.
    const auto isName = [](const Engine::UiItem& item) {
        return item.isInWorld && !item.isOnBoard && !item.object->FindInParents<Engine::FloatingLabel>();
    };
    if ((!a.isInWorld && !b.isInWorld) || (isName(a) && isName(b))) return std::nullopt;
    return RoomGap * screenHeight - Rounding;
}

/// How far apart two boxes are along the axis on which they are farthest apart; below 0 when they share area.
float Separation(const Engine::Box& a, const Engine::Box& b) {
    const Engine::Vec2 apart = glm::max(a.min - b.max, b.min - a.max);
    return std::max(apart.x, apart.y);
}

/// Fails if an item that the first pattern names covers one that the second names by more than a pixel, or comes
/// nearer it than the gap that they must keep (see `GapBetween`), other than itself, its own parts, what it is part of
/// or a touch pad; or if there was no such pair to look at.
void ExpectApart(Call call) {
    const std::string first = call.arguments.Word();
    const std::string second = call.arguments.Word();
    std::vector<Engine::UiItem> items = EveryItem(call.session);
    const Engine::Vec2 screen = call.session.Input().GetScreen().Size();
    std::erase_if(items, [&](const Engine::UiItem& item) { return IsTouchArea(item, screen); });
    int pairs = 0;
    for (const Engine::UiItem& a : items) {
        if (!Matches(a.path, first)) continue;
        for (const Engine::UiItem& b : items) {
            if (!Matches(b.path, second) || a.object == b.object || a.object->IsBelow(*b.object) ||
                b.object->IsBelow(*a.object))
                continue;
            ++pairs;
            const std::optional<float> gap = GapBetween(a, b, screen.y);
            const float separation = gap ? Separation(a.backdrop, b.backdrop) : Separation(a.box, b.box);
            if (separation < gap.value_or(-1)) {
                const std::string how =
                    separation < 0 ? "covers" : fmt::format("comes within {:.1f} pixels of", separation);
                throw std::runtime_error(fmt::format("{} \"{}\" {} {} \"{}\"", a.path, a.text, how, b.path, b.text));
            }
        }
    }
    if (pairs == 0) throw std::runtime_error(fmt::format("nothing on the screen matches {} and {}", first, second));
    call.answer.Set("pairs", pairs);
}

/// Fails if the shown parts of that element leave a band across it empty at its top or its bottom, of more than a
/// hundredth of the screen's height: the empty place of a button that is not there. Answers the `empty` pixels.
void ExpectFilled(Call call) {
    const std::string path = call.arguments.Word();
    Engine::SceneObject* object = call.session.GetWorld().FindObject(path);
    if (!object || !object->IsActiveInHierarchy()) throw std::runtime_error(path + " is not on the screen");
    const Engine::UiNode node = Engine::UiNode::Of(*object);
    // In canvas units, which count upwards.
    float low = Engine::Infinity;
    float high = -Engine::Infinity;
    for (const auto& child : object->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Engine::UiNode part = node.Child(*child);
        const Engine::Box box = part.toCanvas * part.box;
        low = std::min(low, box.min.y);
        high = std::max(high, box.max.y);
    }
    const Engine::Box whole = node.toCanvas * node.box;
    const float unused =
        low > high ? whole.Size().y : std::max(low - whole.min.y, 0.0F) + std::max(whole.max.y - high, 0.0F);
    const float empty = unused * node.CanvasToScreen().Scale();
    call.answer.Set("empty", static_cast<int>(std::lround(empty)));
    const float screen = call.session.Input().GetScreen().Size().y;
    if (empty > screen / 100)
        throw std::runtime_error(fmt::format("{} leaves {} pixels empty", path, std::lround(empty)));
}

void Tap(Call call) {
    if (call.arguments.Remaining() > 1) return call.session.Tap(call.arguments.Point());
    const std::string path = call.arguments.Word();
    for (const Engine::UiItem& item : ItemsAt(call.session, path)) {
        if (const auto point = Engine::TapPoint(*item.object)) return call.session.Tap(*point);
    }
    throw std::runtime_error(path + " is covered or out of view");
}

void ExpectShown(Call call) {
    const std::string path = call.arguments.Word();
    const std::vector<Engine::UiItem> items = ItemsAt(call.session, path);
    if (call.arguments.AtEnd()) return;
    if (std::ranges::find(items, call.arguments.Word(), &Engine::UiItem::text) == items.end()) {
        throw std::runtime_error(fmt::format("{} reads \"{}\"", path, items.front().text));
    }
}

}  // namespace

void AddUiCommands(CommandTable& table) {
    table.Add("tap", Tap);
    table.Add("shows", ExpectShown);
    table.Add("apart", ExpectApart);
    table.Add("fills", ExpectFilled);
    table.Add("ui", [](Call call) {
        Engine::Json items = Engine::Json::Array();
        for (const Engine::UiItem& item : EveryItem(call.session)) items.Append(DescribeItem(item));
        call.answer.Set("items", std::move(items));
    });
}

}  // namespace Drive
