// The command "icons", which photographs outfits for the shop, and the figures of the figures level for its HUD.
// docs/content/outfits.md says how it is used.

#include <set>

#include "economy/outfits/outfit_changers.h"
#include "engine/content/content.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/cameras/camera.h"
#include "tools/drive/commands.h"
#include "tools/drive/picture_commands.h"

namespace Drive {
namespace {

using Cragspire::Items::OutfitInfo;
using Engine::Bitmap;
using Engine::Vec4;

constexpr int IconSide = 192;
constexpr int IconOutline = 5;  ///< Pixels.
constexpr Vec4 IconInk{0x23 / 255.0F, 0x20 / 255.0F, 0x4f / 255.0F, 1};

/// Premultiplied, and clear outside the picture.
Vec4 PixelOf(Bitmap& picture, glm::ivec2 at) {
    if (at != glm::clamp(at, glm::ivec2(0), picture.size - 1)) return Vec4(0);
    const Engine::Rgba8 pixel = picture.At(at.x, at.y);
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0F;
}

template <class Action>
void ForEachPixel(glm::ivec2 size, Action action) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) action(glm::ivec2(x, y));
    }
}

Engine::Rgba8 ToBytes(Vec4 color) {
    return Engine::Rgba8::Of({color.r, color.g, color.b, color.a});
}

/// Scales what the photograph shows to fill an icon, but for the room that the outline needs.
Bitmap CropToIcon(Bitmap& photo) {
    glm::ivec2 low = photo.size;
    glm::ivec2 high(0);
    ForEachPixel(photo.size, [&](glm::ivec2 at) {
        if (photo.At(at.x, at.y).a < 16) return;
        low = glm::min(low, at);
        high = glm::max(high, at + 1);
    });
    if (low.x >= high.x) throw std::runtime_error("the studio's camera sees nothing");

    constexpr int Samples = 4;
    const float scale = static_cast<float>(std::max(high.x - low.x, high.y - low.y)) / (IconSide - 2 * IconOutline - 2);
    Bitmap icon({IconSide, IconSide});
    ForEachPixel(icon.size, [&](glm::ivec2 at) {
        Vec4 sum(0);
        ForEachPixel({Samples, Samples}, [&](glm::ivec2 sample) {
            const glm::vec2 fromCentre = glm::vec2(at - IconSide / 2) + (glm::vec2(sample) + 0.5F) / float{Samples};
            sum += PixelOf(photo, glm::ivec2(glm::vec2(low + high) / 2.0F + fromCentre * scale));
        });
        icon.At(at.x, at.y) = ToBytes(sum / float{Samples * Samples});
    });
    return icon;
}

/// Rims the picture in ink, like the drawn icons. The result is not premultiplied, as a file wants it.
Bitmap Outlined(Bitmap& icon) {
    Bitmap outlined(icon.size);
    ForEachPixel(icon.size, [&](glm::ivec2 at) {
        float ink = 0;
        ForEachPixel(glm::ivec2(2 * IconOutline + 1), [&](glm::ivec2 step) {
            const glm::ivec2 offset = step - IconOutline;
            const float reach = Engine::Clamp01(IconOutline + 0.5F - glm::length(glm::vec2(offset)));
            ink = std::max(ink, reach * Engine::Clamp01(4 * PixelOf(icon, at + offset).a));
        });
        // Glass keeps the tile behind it, so the ink stays outside what is there at all.
        const Vec4 own = PixelOf(icon, at);
        const bool isGlass =
            own.a > 0.2F &&
            std::abs(own.a - PixelOf(icon, at + 2).a) + std::abs(own.a - PixelOf(icon, at - 2).a) < 0.05F;
        const Vec4 color = isGlass ? own : own + IconInk * ink * (1 - own.a);
        outlined.At(at.x, at.y) = ToBytes({glm::vec3(color) / std::max(color.a, 0.001F), color.a});
    });
    return outlined;
}

Bitmap Photograph(Session& session, const Engine::Template& studioTemplate, OutfitInfo& outfit) {
    // The shop tints a plain outfit's icon, so it is photographed in white.
    OutfitInfo white;
    Cragspire::Character::CharacterOutfit::KeyOutfitInfo slot;
    slot.SetOutfitInfo(outfit.Asset() || outfit.Texture() ? outfit : white);

    Engine::SceneObject& studio = Engine::Instantiate(studioTemplate);
    studio.Get<Cragspire::Character::AbstractOutfitChanger>().Init(slot);
    session.Run(1.2F);  // For particles to spread.
    Bitmap photo = DrawFrame(session).ReadPicture(studio.GetInChildren<Engine::Camera>().Texture().Id());
    studio.Destroy();
    session.Frame();
    return photo;
}

/// Each model of `levels/lvl5/figures/` on the studio's turntable, into `art/figures/`.
int MakeFigureIcons(Session& session, const std::string& folder) {
    Engine::Content& content = session.GetWorld().GetContent();
    int count = 0;
    for (const std::string& model : content.List("levels/lvl5/figures")) {
        Engine::SceneObject& studio = Engine::Instantiate(Engine::Template("outfits/studios/stage"));
        Engine::SceneObject& table = *studio.FindChild("Table");
        Engine::Instantiate(Engine::Template(model),
                            {.parent = &table,
                             .position = table.Position() - Engine::Vec3(0, 0.85F, 0),
                             .rotation = Engine::Euler(0, -25, 0)});  // Its face, turned a little.
        session.Run(0.2F);
        Bitmap photo = DrawFrame(session).ReadPicture(studio.GetInChildren<Engine::Camera>().Texture().Id());
        studio.Destroy();
        session.Frame();
        Bitmap cropped = CropToIcon(photo);
        const std::string name = model.substr(model.rfind('/') + 1);
        Outlined(cropped).SavePng(fmt::format("{}/art/figures/{}.png", folder, name));
        ++count;
    }
    return count;
}

void MakeIcons(Call call) {
    const std::string folder = call.arguments.Word();
    Engine::Content& content = call.session.GetWorld().GetContent();
    std::set<std::string> done;
    for (OutfitInfo* outfit : content.LoadFolder<OutfitInfo>("outfits/catalogue")) {
        const std::string& icon = outfit->IconSprite().Id();
        const Engine::Template studio("outfits/studios/" + outfit->AssociatedKey());
        const bool isDrawnByHand = content.HasFile(icon + ".svg");
        if (isDrawnByHand || !content.Has(studio) || !done.insert(icon).second) continue;

        Bitmap photo = Photograph(call.session, studio, *outfit);
        Bitmap cropped = CropToIcon(photo);
        Outlined(cropped).SavePng(fmt::format("{}/{}.png", folder, icon));
    }
    call.answer.Set("icons", static_cast<int>(done.size()) + MakeFigureIcons(call.session, folder));
}

}  // namespace

void AddOutfitIconCommands(CommandTable& table) {
    table.Add("icons", MakeIcons);
}

}  // namespace Drive
