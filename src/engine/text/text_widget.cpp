/*
 * Draws a text in two cached stages. Draw derives the pixel scale from the transform, asks
 * layout() for the placed glyphs, and calls BuildMesh only when its mesh key differs. The layout
 * counter is part of that key, so a new layout forces a new mesh. The mesh stays in local units
 * and is transformed to the screen on each draw. HitsScreenPoint reuses the transform the last
 * draw recorded.
 */
#include "engine/text/text_widget.h"

#include <cmath>

#include "engine/render/sprite_mesh.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/fonts.h"

namespace engine::text {

Fonts& Text::fonts() {
    return runtime().Slot<Fonts>();
}

// Leaves style.face unset; callers fill it in from Fonts. A property that affects layout must be
// copied here, or changing it will not cause a new layout. Colour and outline belong to the mesh
// key instead.
Text::LayoutKey Text::KeyFor(glm::vec2 box) const {
    LayoutKey k;
    k.text = text;
    k.style.fontSize = fontSize;
    k.style.lineSpacing = lineSpacing;
    k.style.align = alignment;
    k.style.wrap = overflow == TextOverflow::Wrap;
    k.style.markup = richText;
    k.style.bestFit = bestFit;
    k.style.minSize = minSize;
    k.style.maxSize = maxSize;
    k.box = box;
    k.scale = scale_;
    return k;
}

// The returned reference is to the cached member, so a later call may overwrite what it refers to.
// Before the first draw the scale is 1.
const TextLayout& Text::layout() {
    auto* rt = Get<RectTransform>();
    LayoutKey key = KeyFor(rt ? rt->rect().size : glm::vec2(0));
    Fonts& f = fonts();
    key.style.face = f.FaceId(font);
    if (layouts_ == 0 || !(key == layout_key_)) {
        layout_ = LayoutText(key.text, key.style, key.box, key.scale, f);
        layout_key_ = std::move(key);
        ++layouts_;
    }
    return layout_;
}

// The width comes from a temporary layout at the authored size without wrapping or best fit, done
// anew on each call. The height comes from the cached layout, which keeps both settings.
glm::vec2 Text::preferredSize() {
    auto* rt = Get<RectTransform>();
    glm::vec2 box = rt ? rt->rect().size : glm::vec2(0);
    LayoutKey key = KeyFor(box);
    Fonts& f = fonts();
    key.style.face = f.FaceId(font);
    key.style.wrap = false;
    key.style.bestFit = false;
    float width = LayoutText(key.text, key.style, box, key.scale, f).contentSize.x;
    return {width, layout().contentSize.y};
}

// Must follow a layout() call for the current state, since scale and face are read from the stored
// key. The quads point into the cached layout, which must not change meanwhile.
void Text::BuildMesh(const Rect& r) {
    Fonts& f = fonts();
    const TextLayout& l = layout();
    const float scale = layout_key_.scale;
    const int face = layout_key_.style.face;
    // A thin outline still gets one pixel: 0.2 units at scale 1 rounds to 0 and is raised to 1.
    const int outlinePx = outline.width > 0 ? std::max(1, static_cast<int>(std::lround(outline.width * scale))) : 0;

    // Render every glyph first: the atlas may grow (or start over) while doing so.
    struct Quad {
        const PlacedGlyph* placed;
        Glyph glyph;
        bool isOutline;
    };
    std::vector<Quad> quads;
    // If the atlas generation changes during the first pass, rectangles fetched earlier may be out
    // of date, so a second pass fetches them all again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        quads.clear();
        std::uint64_t gen = f.atlas().generation();
        // All outlines go in before any fill, so one glyph's outline does not cover its
        // neighbour's face.
        if (outlinePx > 0)
            for (const PlacedGlyph& g : l.glyphs)
                quads.push_back({&g, f.GetGlyph(face, g.pixelSize, g.bold, outlinePx, g.ch), true});
        for (const PlacedGlyph& g : l.glyphs)
            quads.push_back({&g, f.GetGlyph(face, g.pixelSize, g.bold, 0, g.ch), false});
        if (gen == f.atlas().generation()) break;
    }

    // Read only after the glyphs are rendered, because texture coordinates depend on the atlas's
    // final size.
    const render::Texture& atlas = *f.atlas().texture();
    const float tw = static_cast<float>(atlas.width()), th = static_cast<float>(atlas.height());
    // Layout y runs down from the top, local y runs up, hence the flip.
    auto toLocal = [&](glm::vec2 p) { return glm::vec2(r.min.x + p.x, r.max().y - p.y); };
    mesh_.clear();
    indices_.clear();
    for (const Quad& q : quads) {
        const glm::ivec4& a = q.glyph.rect;
        if (a.z <= 0 || a.w <= 0) continue;
        glm::vec4 c = q.isOutline ? glm::vec4(glm::vec3(outline.color), outline.color.a * color.a)
                                  : q.placed->color.value_or(color);
        // A markup colour replaces the text's colour but still fades with it: alpha 0.5 on text of
        // alpha 0.5 gives 0.25.
        if (!q.isOutline && q.placed->color) c.a *= color.a;
        // Glyph offsets and rectangles are in pixels: at scale 2, a 20 by 30 glyph covers 10 by 15
        // units.
        glm::vec2 tl = q.placed->pos + glm::vec2(q.glyph.offset) / scale;
        glm::vec2 br = tl + glm::vec2(a.z, a.w) / scale;
        auto base = static_cast<std::uint32_t>(mesh_.size());
        glm::u8vec4 cb = render::ColorBytes(c);
        const glm::vec4 rect(a);
        float u0 = rect.x / tw, v0 = rect.y / th, u1 = (rect.x + rect.z) / tw, v1 = (rect.y + rect.w) / th;
        mesh_.push_back({toLocal({tl.x, br.y}), {u0, v1}, cb});
        mesh_.push_back({toLocal(tl), {u0, v0}, cb});
        mesh_.push_back({toLocal({br.x, tl.y}), {u1, v0}, cb});
        mesh_.push_back({toLocal(br), {u1, v1}, cb});
        // Corners run bottom left, top left, top right, bottom right; the second quad's indices
        // are 4, 5, 6, 4, 6, 7.
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + k);
    }

    sprites_.clear();
    if (!l.sprites.empty() && runtime().HasSlot<render::SpriteSources>()) {
        auto& source = runtime().Slot<render::SpriteSources>();
        // A name the source does not find draws nothing, though its space in the line remains.
        // Without a markup colour a sprite is white, not the text's colour.
        for (const PlacedSprite& s : l.sprites)
            if (auto sprite = source.Find(s.name)) {
                glm::vec2 lo = toLocal({s.min.x, s.min.y + s.size});
                sprites_.push_back({sprite, Rect{lo, {s.size, s.size}}, s.color.value_or(glm::vec4(1))});
            }
    }
}

void Text::Draw(render::DrawContext& ctx) {
    auto* rt = Get<RectTransform>();
    if (!rt || text.empty()) return;
    Affine toScreen = ctx.worldToScreen * object().World();
    last_to_screen_ = toScreen;
    drawn_ = true;
    // Pixels per canvas unit, in steps, so that a slowly moving camera does not lay out every frame.
    float s = glm::length(toScreen.x);
    // Steps of 1/64: 1.003 becomes 1, while 1.01 becomes 65/64. The lower bound keeps later
    // divisions by the scale valid.
    scale_ = s > 0 ? std::max(1.f / 64, std::round(s * 64) / 64) : 1.f;

    Rect r = rt->rect();
    // Called before the key is built, since it may raise layouts_.
    layout();
    Fonts& f = fonts();
    MeshKey key{layouts_, f.atlas().generation(), f.atlas().texture().get(), color, outline, r};
    if (!(key == mesh_key_)) {
        BuildMesh(r);
        // Rendering new glyphs may have grown the atlas; the mesh matches the atlas as it is now.
        key.atlasGeneration = f.atlas().generation();
        key.atlas = f.atlas().texture().get();
        mesh_key_ = key;
    }

    if (!mesh_.empty()) {
        // The cached mesh is copied, not altered, so moving or fading the text needs no rebuild.
        scratch_.resize(mesh_.size());
        for (std::size_t i = 0; i < mesh_.size(); ++i) {
            scratch_[i] = mesh_[i];
            scratch_[i].pos = toScreen.Apply(mesh_[i].pos);
            scratch_[i].color.a =
                static_cast<std::uint8_t>(std::lround(static_cast<float>(mesh_[i].color.a) * ctx.alpha));
        }
        ctx.list.AddTriangles(f.atlas().texture().get(), scratch_, indices_);
        ctx.list.Keep(f.atlas().texture());
    }
    for (const InlineSprite& s : sprites_) render::AddSprite(ctx.list, *s.sprite, toScreen, s.rect, ctx.Color(s.color));
}

bool Text::HitsScreenPoint(glm::vec2 pixel, glm::vec2) const {
    // A zero determinant means the transform has no inverse to bring the pixel back into local
    // space.
    if (!raycastTarget || !drawn_ || !activeAndEnabled() || last_to_screen_.Determinant() == 0) return false;
    auto* rt = Get<RectTransform>();
    return rt && rt->rect().Contains(last_to_screen_.Inverse().Apply(pixel));
}

}  // namespace engine::text
