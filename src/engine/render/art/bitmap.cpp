/*
 * Turns PNG or SVG bytes into premultiplied pixels, and writes pixels out as PNG, by way of SDL
 * surfaces. Both directions put their surfaces through `Checked`, which throws on null and
 * otherwise takes ownership, so that a later throw still frees them.
 */
#include "engine/render/art/bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include <fmt/core.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface, std::string_view subject) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", subject, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

SDL_Surface* DecodeSurface(std::string_view file, int svgSide) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return nullptr;
    // The PNG test puts the stream back where it was, so the loader starts at the first byte.
    // Anything else is tried as an SVG.
    SDL_Surface* surface = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadSizedSVG_RW(stream, svgSide, svgSide);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view file, int svgSide) {
    const Surface decoded = Checked(DecodeSurface(file, svgSide), "not a picture");
    const Surface rgba =
        Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "unreadable pixels");
    Bitmap bitmap({rgba->w, rgba->h});
    // On a little-endian machine both formats have alpha in the top byte. Red and blue are
    // misnamed alike on both sides, so they come out where they went in.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->w * 4);  // Only alpha's place matters.
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    auto* bytes = const_cast<Rgba8*>(pixels.data());  // The surface only reads them.
    const Surface surface = Checked(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32), path);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", path, SDL_GetError()));
    }
}

}  // namespace Engine
