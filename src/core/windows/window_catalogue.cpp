/*
 * Reads the window list from a content file, checks its ids and sorts it, so that lookups and
 * preloading can rely on both.
 */
#include "core/windows/window_catalogue.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace Cragspire {

void Window::Describe(Fields& fields) {
    fields("_id", Id);
    fields("_loadOrder", LoadOrder);
    fields("_asset", Asset);
}

WindowCatalogue WindowCatalogue::Read(const TextAsset& file) {
    WindowCatalogue catalogue;
    ReadField(GetContent().Open(GetContent().RequireFile(AssetKinds::Text, file.Id())), catalogue);
    // Stable, so entries of equal order keep their order in the file: 0, -1, 0 puts the -1 first.
    std::ranges::stable_sort(catalogue._windows, {}, &Window::LoadOrder);
    return catalogue;
}

const Window* WindowCatalogue::Find(std::string_view id) const {
    const auto found = std::ranges::find(_windows, id, &Window::Id);
    return found == _windows.end() ? nullptr : &*found;
}

void WindowCatalogue::Describe(Fields& fields) {
    fields.Required("Windows", _windows);
    // Find returns the first match, so a second entry with the same id gets another entry's
    // address and fails.
    for (const Window& window : _windows)
        fields.Check("Windows", Find(window.Id) == &window, "the id " + window.Id + " is there twice");
}

void WindowInfo::Describe(Fields& fields) {
    fields.Required("_windowId", _windowId);
}

void WindowInfo::OnEnable() {
    Shared<InputState>().FreeCursorWhile(WhileEnabled());
}

}  // namespace Cragspire
