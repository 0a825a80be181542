#include "engine/render/passes/shape_pass.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "engine/render/passes/frame_uniforms.h"
#include "engine/render/passes/shape_shaders.h"

namespace Engine {
namespace {

enum TextureUnit { PictureUnit, ShadowUnit, PatternUnit };

constexpr float SmallestShape = 3;      ///< Pixels of radius; smaller shapes are left out.
constexpr float SmallestPattern = 14;   ///< Pixels a repeat; finer patterns are drawn as their average colour.
constexpr float SmallestHalo = 6;       ///< Pixels of radius.
constexpr float SmallestCaster = 0.1F;  ///< Metres of radius.
/// Pixels of radius, as the shape is seen from the camera; the shadow of a smaller one is lost in the texels.
constexpr float SmallestSeenCaster = 8;
/// Pixels of radius; a smaller box hides too little to be drawn twice.
constexpr float SmallestOccluder = 64;
/// Stands in for a box of any detail where only what it hides matters.
const auto SharpBox = static_cast<uint8_t>(MeshLibrary::MeshOf(Primitive::Box, DetailCount - 1));
constexpr float BackdropSize =
    400;  ///< Metres of radius; a sea or a plain that wide lies behind all else, and is drawn last.

/// The coarsest mesh on which a shape still looks round: its outline strays by about a pixel and a half.
int MeshFor(const ShapeRecord& record, float pixelsPerMetre, bool patterned) {
    const ShapeInstance& shape = record.instance;
    const float bevel = shape.rounding * pixelsPerMetre;
    if (record.primitive == Primitive::Box)
        return MeshLibrary::MeshOf(Primitive::Box, bevel > 36 ? 0 : bevel > 10 ? 1 : bevel > 2.7F ? 2 : 3);
    if (record.primitive == Primitive::Hexagon) return MeshLibrary::MeshOf(Primitive::Hexagon, bevel > 1.5F ? 0 : 3);
    const float radius = std::max(shape.halfSize.x, shape.halfSize.z) * pixelsPerMetre;
    const int detail = radius > 82 ? 0 : radius > 25 ? 1 : radius > 9 ? 2 : 3;
    if (record.primitive == Primitive::Sphere && !patterned) return MeshLibrary::GeodesicSphereOf(detail);
    if (record.primitive != Primitive::Cylinder) return MeshLibrary::MeshOf(record.primitive, detail);
    // A rim gets the rows that its own size on screen asks for, as a box's edges do: a wide disc far off has a rim of
    // a pixel or two, and its rows of thin triangles would cost more to fill than the rest of it.
    const Rim needed = bevel > 10 ? Rim::Rounded : bevel > 1.5F ? Rim::Chamfered : Rim::Sharp;
    return MeshLibrary::CylinderOf(detail, std::min(needed, RimOf(detail)));
}

/// A faded shape stands near the camera, as a climber between it and the player does. All of them share one detail,
/// so that a faded crowd takes a draw call for each kind of primitive rather than for each size of part.
int FadedMeshFor(const ShapeRecord& record, bool patterned) {
    constexpr int Detail = 2;
    switch (record.primitive) {
        case Primitive::Sphere:
            return patterned ? MeshLibrary::MeshOf(Primitive::Sphere, Detail) : MeshLibrary::GeodesicSphereOf(Detail);
        case Primitive::Cylinder: return MeshLibrary::CylinderOf(Detail, RimOf(Detail));
        default: return MeshLibrary::MeshOf(record.primitive, Detail);
    }
}

/// Exact for an upright shape, so that a wide floor far below pays for no shadows.
float TopOf(const ShapeInstance& shape) {
    const bool isUpright = std::abs(shape.rotation.x) + std::abs(shape.rotation.z) < 1e-4F;
    return shape.position.y + (isUpright ? shape.halfSize.y : Length(shape.halfSize));
}

bool HasPattern(const ShapeInstance& shape) {
    return shape.pattern != Pattern::None || shape.topPattern != Pattern::None || shape.drip > 0;
}

}  // namespace

ShapePass::ShapePass(TextureCache& textures, RenderStats& stats)
    : _textures(textures),
      _meshes(stats),
      _caster({FrameShader, ShapeShaders::Inputs, ShapeShaders::CasterVertex}, {ShapeShaders::CasterFragment}),
      _depthOnly({FrameShader, ShapeShaders::Inputs, ShapeShaders::DepthVertex}, {ShapeShaders::CasterFragment}),
      _paneDepth({FrameShader, ShapeShaders::Inputs, ShapeShaders::PaneDepthVertex}, {ShapeShaders::CasterFragment}),
      _halo({FrameShader, ShapeShaders::Inputs, ShapeShaders::HaloVertex}, {FrameShader, ShapeShaders::HaloFragment}) {
    for (int features = 0; features < FeatureSets; ++features) {
        const bool isUsed = (features & (Textured | Patterned)) != (Textured | Patterned) &&
                            (features & (Blobbed | Shadowed)) != Blobbed;
        if (!isUsed) continue;
        const std::string switches = fmt::format(
            "#define SHADOW_MAP_SIDE {}.0\n{}{}{}{}{}", ShadowMap::Side(),
            Gl::IsSoftwareDriver() ? "" : "#define SOFT_SHADOWS\n", features & Shadowed ? "#define SHADOWED\n" : "",
            features & Blobbed ? "#define BLOBBED\n" : "", features & Patterned ? "#define PATTERNED\n" : "",
            features & Textured ? "#define TEXTURED\n" : "");
        using namespace ShapeShaders;
        const Gl::Program& program = _surfaces[features].emplace(
            Gl::Program::Source{switches, "#define VARYING out\n", FrameShader, Inputs, Varyings, Vertex},
            Gl::Program::Source{switches, "#define VARYING in\n", FrameShader, Varyings, Fragment});
        program.Use();
        program.Set("uShadowMap", int{ShadowUnit});
        program.Set("uPatterns", int{PatternUnit});
    }

    _patterns.Bind(PatternUnit);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, PatternSide, PatternSide, PatternCount, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PaintPatterns().pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void ShapePass::Gather(std::span<const Vec4> bounds, std::span<const ShapeRecord> records, const View& view,
                       const ShadowArea& shadows, const BlobColumn& blob) {
    _records = records;
    for (Queue* queue : {&_casters, &_occluders, &_opaque, &_transparent, &_seeThrough, &_paneDepths, &_halos}) {
        queue->clear();
        queue->reserve(records.size());
    }
    _instances.reserve(records.size());
    _pictures.assign(1, nullptr);

    const Frustum seen(view.viewProjection);
    const Frustum sunlit(shadows.viewProjection);
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        const Vec4 sphere = bounds[i];
        const bool inView = seen.Touches(sphere);
        const bool casts = sphere.w > SmallestCaster && sunlit.Touches(sphere);
        if (!inView && !casts) continue;

        const ShapeRecord& record = records[i];
        const float distance = Distance(Vec3(sphere), view.position);
        if (!view.Shows(record.layer) || distance > record.hideBeyond) continue;
        if (casts && record.castsShadow && sphere.w * view.focalLength > SmallestSeenCaster * distance &&
            shadows.MayShadow(sphere, seen))
            EnqueueCaster(i, sphere.w);
        if (!inView || sphere.w * view.focalLength < SmallestShape * distance) continue;

        const float pixelsPerMetre = view.focalLength / std::max(distance - sphere.w * 0.7F, 1.0F);
        const bool shadowed = Distance(Vec3(sphere), shadows.center) < ShadowArea::Radius + sphere.w &&
                              TopOf(record.instance) > shadows.center.y - ShadowArea::Radius;
        const bool blobbed = shadowed && record.instance.takesBlob && blob.Touches(sphere);
        Enqueue(i, distance, pixelsPerMetre, (shadowed ? Shadowed : 0) | (blobbed ? Blobbed : 0));
    }
}

void ShapePass::Enqueue(uint32_t index, float distance, float pixelsPerMetre, uint8_t features) {
    const ShapeRecord& record = _records[index];
    Entry entry{0, index, 0, 0, features};
    const bool shadowed = features & Shadowed;
    if (record.texture) {
        entry.features |= Textured;
        entry.picture = PictureOf(*record.texture);
    } else if (HasPattern(record.instance) && record.instance.tile * pixelsPerMetre > SmallestPattern) {
        entry.features |= Patterned;
    }
    entry.mesh = static_cast<uint8_t>(MeshFor(record, pixelsPerMetre, entry.features & Patterned));

    // The bits of a positive float sort as its value does.
    const auto nearFirst = std::bit_cast<uint32_t>(distance);
    if (record.seeThrough) {
        // Only their nearest surfaces are painted, in any order: batched, they cost a few draws.
        entry.mesh = static_cast<uint8_t>(FadedMeshFor(record, entry.features & Patterned));
        entry.order = uint64_t{entry.Batch()} << 32 | nearFirst;
        _seeThrough.push_back(entry);
        _paneDepths.push_back({entry.mesh, index, 0, entry.mesh, 0});
        return;
    }
    if (record.transparent) {
        entry.order = ~nearFirst;
        _transparent.push_back(entry);
    } else {
        // Shadowed shapes are the near ones: drawn first, they spare the pixels behind them.
        entry.order = uint64_t{shadowed ? 0U : 1U} << 63 | uint64_t{entry.Batch()} << 32 | nearFirst;
        if (record.instance.halfSize.x > BackdropSize) {
            entry.order = UINT64_MAX;
        } else if (_prefillsDepth && record.primitive == Primitive::Box &&
                   Length(record.instance.halfSize) * pixelsPerMetre > SmallestOccluder) {
            _occluders.push_back({nearFirst, index, 0, SharpBox, 0});
        }
        _opaque.push_back(entry);
    }

    if (record.halo && Length(record.instance.halfSize) * pixelsPerMetre > SmallestHalo) {
        const auto mesh = static_cast<uint8_t>(MeshLibrary::MeshOf(record.primitive, pixelsPerMetre > 50 ? 0 : 1));
        _halos.push_back({mesh, index, 0, mesh, 0});
    }
}

void ShapePass::EnqueueCaster(uint32_t index, float radius) {
    const ShapeRecord& record = _records[index];
    const bool box = record.primitive == Primitive::Box;
    // A shadow shows an outline only, and a coarse one at that: boxes and cylinders cast with sharp edges, round
    // shapes with few sides.
    const int detail = box ? DetailCount - 1 : radius > 2.5F ? 2 : 3;
    const auto mesh =
        static_cast<uint8_t>(record.primitive == Primitive::Cylinder ? MeshLibrary::CylinderOf(detail, Rim::Sharp)
                             : record.primitive == Primitive::Sphere ? MeshLibrary::GeodesicSphereOf(detail)
                                                                     : MeshLibrary::MeshOf(record.primitive, detail));
    _casters.push_back({mesh, index, 0, mesh, 0});
}

uint16_t ShapePass::PictureOf(const std::string& id) {
    const Gl::Texture* picture = &_textures.Get(id);
    const auto index = std::find(_pictures.begin(), _pictures.end(), picture) - _pictures.begin();
    if (index == std::ssize(_pictures)) _pictures.push_back(picture);
    return static_cast<uint16_t>(index);
}

template <class Prepare>
void ShapePass::Draw(Queue& queue, const Prepare& prepare) {
    if (queue.empty()) return;
    std::sort(queue.begin(), queue.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.record < b.record;
    });
    _instances.clear();
    for (const Entry& entry : queue) _instances.push_back(_records[entry.record].instance);
    _meshes.Bind(_instances);

    for (size_t first = 0, end = 0; first < queue.size(); first = end) {
        while (end < queue.size() && queue[end].Batch() == queue[first].Batch()) ++end;
        prepare(queue[first]);
        _meshes.Draw(queue[first].mesh, first, end - first);
    }
}

void ShapePass::UseSurface(const Entry& entry) {
    const Gl::Program& program = *_surfaces[entry.features];
    program.Use();
    if (entry.features & Textured) {
        _pictures[entry.picture]->Bind(PictureUnit);
        program.Set("uCutOut", entry.mesh == MeshLibrary::MeshOf(Primitive::Quad, 0) ? 1.0F : 0.0F);
    }
}

void ShapePass::DrawShadows() {
    _shadowMap.Begin();
    _caster.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5F, 2);
    Draw(_casters, [](const Entry&) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShapePass::DrawDepthPushedBack(const Gl::Program& program, Queue& queue) {
    program.Use();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    Draw(queue, [](const Entry&) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ShapePass::DrawOpaque() {
    _shadowMap.Depth().Bind(ShadowUnit);
    _patterns.Bind(PatternUnit);
    if (!_occluders.empty()) {
        // The big boxes' depth first, so that what they hide is not shaded: on a software rasteriser shading is the
        // larger part of a frame. Pushed back a little, the shapes' own surfaces pass the depth test however their
        // depth is rounded.
        DrawDepthPushedBack(_depthOnly, _occluders);
    }
    Draw(_opaque, [this](const Entry& entry) { UseSurface(entry); });
}

void ShapePass::DrawTransparent() {
    _halo.Use();
    glCullFace(GL_FRONT);
    Draw(_halos, [](const Entry&) {});
    glCullFace(GL_BACK);
    Draw(_transparent, [this](const Entry& entry) { UseSurface(entry); });
    if (_seeThrough.empty()) return;
    // A faded model shows as one pane, not as parts that show through each other: the depth of the nearest surfaces
    // first, a little further off, so that however its depth is rounded the surface in front is painted and those
    // behind it are not. Drawn last, it hides no glass behind it.
    glDepthMask(GL_TRUE);
    DrawDepthPushedBack(_paneDepth, _paneDepths);
    glDepthMask(GL_FALSE);
    Draw(_seeThrough, [this](const Entry& entry) { UseSurface(entry); });
}

}  // namespace Engine
