#pragma once

#include "core/game.h"

namespace Cragspire {

/// One entry of the catalogue.
struct Window {
    std::string Id = "New Window";
    int LoadOrder = 0;  ///< Lower ones are read earlier; negative ones before the boot goes on.
    Template Asset;

    void Describe(Fields& fields);
};

/// Every window of the game by its id.
class WindowCatalogue {
public:
    /// Throws a `ContentError` for a wrong entry or a repeated id.
    static WindowCatalogue Read(const TextAsset& file);

    /// In their load order.
    const std::vector<Window>& Windows() const { return _windows; }
    const Window* Find(std::string_view id) const;

    void Describe(Fields& fields);

private:
    std::vector<Window> _windows;
};

/// On the root of every window's template; its id is the catalogue's.
class WindowInfo : public Component {
public:
    const std::string& WindowId() const { return _windowId; }

    void Describe(Fields& fields) override;
    /// A window needs the mouse, whatever the level does with it.
    void OnEnable() override;

private:
    std::string _windowId;
};

}  // namespace Cragspire
