#include "engine/ui/inspection.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

Engine::Json DescribeItem(const Engine::UiItem& item) {
    const auto pixels = [](float value) { return Engine::Json(static_cast<int>(std::lround(value))); };
    const Engine::Vec2 size = item.box.Size();
    return Engine::Json::Object{
        {"path", item.path},
        {"text", item.text},
        {"rect", Engine::Json::Array{pixels(item.box.min.x), pixels(item.box.min.y), pixels(size.x), pixels(size.y)}},
        {"button", item.isButton},
        {"interactable", item.isInteractable},
        {"overflows", item.overflows},
        {"text_height", pixels(item.textHeight)},
    };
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
    table.Add("ui", [](Call call) {
        call.session.GetWorld();
        Engine::Json items = Engine::Json::Array();
        for (const Engine::UiItem& item : Engine::InspectUi()) items.Append(DescribeItem(item));
        call.answer.Set("items", std::move(items));
    });
}

}  // namespace Drive
