#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {

/// Where the files of one kind of asset lie.
struct AssetKind {
    std::string_view name;
    std::string_view folder;  ///< Put before the id.
    std::array<std::string_view, 2> extensions;
};

/// Names a file of the content by its path without the extension, such as "sounds/click". It may be empty.
template <const AssetKind& Kind>
class AssetId {
public:
    AssetId() = default;
    explicit AssetId(std::string_view id) : _id(id) {}

    const std::string& Id() const { return _id; }
    explicit operator bool() const { return !_id.empty(); }
    bool operator==(const AssetId&) const = default;

private:
    std::string _id;
};

namespace AssetKinds {
inline constexpr AssetKind Template{"template", "", {".json"}};
inline constexpr AssetKind Scene{"scene", "scenes/", {".json"}};
inline constexpr AssetKind Sprite{"picture", "", {".svg", ".png"}};
inline constexpr AssetKind Sound{"sound", "", {".ogg"}};
inline constexpr AssetKind Text{"text", "", {".json", ".txt"}};
}  // namespace AssetKinds

using Template = AssetId<AssetKinds::Template>;
/// Its id is the scene's name.
using SceneRef = AssetId<AssetKinds::Scene>;
using Sprite = AssetId<AssetKinds::Sprite>;
using SoundClip = AssetId<AssetKinds::Sound>;
using TextAsset = AssetId<AssetKinds::Text>;

}  // namespace Engine
