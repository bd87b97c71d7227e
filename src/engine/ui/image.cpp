/*
 * Builds an image's mesh from its sprite and fill settings. PopulateMesh lays out either nine
 * slices or one quad, then cuts that mesh down for the fill, so the slicing code needs to know
 * nothing of fills. The cuts all go through ClipMesh, which interpolates uvs and colours, so a
 * partly filled image is cropped, not squeezed. The material fill is a separate cut made last.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine::ui {

namespace {

UiMesh::Vertex Lerp(const UiMesh::Vertex& a, const UiMesh::Vertex& b, float t) {
    return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// Sprite rectangle in uv, bottom-left and top-right (texture rows run top first).
void SpriteUv(const render::Sprite* s, glm::vec2& uvMin, glm::vec2& uvMax) {
    uvMin = {0, 0};
    uvMax = {1, 1};
    // Without a usable texture the full 0 to 1 range stays.
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return;
    glm::vec2 tex{s->texture->width(), s->texture->height()};
    glm::vec4 r = s->region;
    // An empty region stands for the whole texture.
    if (r.z <= 0 || r.w <= 0) r = {0, 0, tex.x, tex.y};
    // The lower edge has the larger v: region {0, 0, 64, 32} in a 128 by 128 texture gives uvMin
    // {0, 0.25} and uvMax {0.5, 0}.
    uvMin = {r.x / tex.x, (r.y + r.w) / tex.y};
    uvMax = {(r.x + r.z) / tex.x, r.y / tex.y};
}

// Nine pieces whose borders keep their size; borders shrink evenly when the rectangle is smaller than them.
void AddSliced(UiMesh& mesh, Rect r, const render::Sprite& s, glm::vec2 uvMin, glm::vec2 uvMax) {
    render::SliceGrid g = render::SliceSprite(s, r, 1.f, uvMin, uvMax);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.AddRect({g.xs[i], g.ys[j]}, {g.xs[i + 1], g.ys[j + 1]}, {g.us[i], g.vs[j]},
                         {g.us[i + 1], g.vs[j + 1]});
}

glm::vec2 Direction(float degrees) {
    float a = glm::radians(degrees);
    return {std::cos(a), std::sin(a)};
}

// Keeps the sector of at most 180 degrees that runs counter-clockwise from `from` to `to`.
void ClipSector(UiMesh& mesh, glm::vec2 centre, float from, float to) {
    // The sector is the overlap of two half planes, which is why it can't exceed 180 degrees. From
    // 0 to 90, the first cut keeps what is above the centre and the second what is right of it.
    glm::vec2 a = Direction(from), b = Direction(to);
    ClipMesh(mesh, centre, {-a.y, a.x});  // left of the first ray
    ClipMesh(mesh, centre, {b.y, -b.x});  // right of the second
}

void ClipRadial(UiMesh& mesh, Rect r, int origin, bool clockwise, float amount) {
    if (amount >= 1) return;
    if (amount <= 0) return mesh.Clear();
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float sweep = amount * 360.f;
    float start = kStart[std::clamp(origin, 0, 3)];
    // A quarter filled clockwise from the top starts at 90 and becomes the sector from 0 to 90,
    // the upper right.
    float from = clockwise ? start - sweep : start;  // as a counter-clockwise sector [from, from + sweep]
    glm::vec2 c = r.center();
    if (sweep <= 180) return ClipSector(mesh, c, from, from + sweep);
    // Wider sweeps are made of two sectors. The copy must be taken before the first cut, which
    // replaces the mesh.
    UiMesh second = mesh;
    ClipSector(mesh, c, from, from + 180);
    ClipSector(second, c, from + 180, from + sweep);
    // The second part's indices count from its own first vertex, so they shift by the vertices
    // already there.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), second.vertices.begin(), second.vertices.end());
    for (auto i : second.indices) mesh.indices.push_back(base + i);
}

}  // namespace

// Keeps the part of the mesh on the side of the line through `point` that `normal` points to. Each
// triangle is cut on its own and gets its own vertices in the result. The normal need not have
// unit length, as only signs and ratios of the distances are used.
void ClipMesh(UiMesh& mesh, glm::vec2 point, glm::vec2 normal) {
    UiMesh out;
    std::vector<UiMesh::Vertex> poly, next;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        poly = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]], mesh.vertices[mesh.indices[t + 2]]};
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const auto& p = poly[i];
            const auto& q = poly[(i + 1) % poly.size()];
            float dp = glm::dot(p.pos - point, normal), dq = glm::dot(q.pos - point, normal);
            if (dp >= 0) next.push_back(p);
            // The edge crosses the line. The signs differ, so the divisor is not zero: distances 3
            // and -1 put the new vertex at t = 0.75.
            if ((dp >= 0) != (dq >= 0)) next.push_back(Lerp(p, q, dp / (dp - dq)));
        }
        if (next.size() < 3) continue;
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), next.begin(), next.end());
        // A cut triangle has three or four corners; a fan from the first one makes one or two
        // triangles.
        for (std::uint32_t i = 1; i + 1 < next.size(); ++i) {
            out.indices.push_back(base);
            out.indices.push_back(base + i);
            out.indices.push_back(base + i + 1);
        }
    }
    mesh = std::move(out);
}

void Image::SetNativeSize() {
    if (const auto& s = activeSprite()) rectTransform().SetSize(s->size);
}

void Image::SetMaterialFloat(std::string_view name, float value) {
    // Kept apart from fillAmount, so both can apply at once.
    if (name == "_FillAmount")
        material_fill_ = std::clamp(value, 0.f, 1.f);
    else
        log::Warn("{}: images have no material value '{}'", object().path(), name);
}

glm::vec2 Image::preferredSize() const {
    if (const auto& s = activeSprite()) return s->size;
    // Negative means no preference; ContentSizeFitter then falls back on the children.
    return {-1, -1};
}

std::shared_ptr<render::Texture> Image::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh, const Affine&) const {
    Rect r = rectTransform().rect();
    const render::Sprite* s = activeSprite().get();
    glm::vec2 uvMin, uvMax;
    SpriteUv(s, uvMin, uvMax);

    if (type == Type::Sliced && s && s->sliced()) {
        AddSliced(mesh, r, *s, uvMin, uvMax);
    } else {
        if (preserveAspect && s && s->size.x > 0 && s->size.y > 0 && r.size.y > 0) {
            float aspect = s->size.x / s->size.y;
            // The largest size of the sprite's shape that fits: a square sprite in 200 by 100
            // becomes 100 by 100, and a pivot of 0.5 leaves 50 free on either side.
            glm::vec2 fit = r.size.x / r.size.y > aspect ? glm::vec2{r.size.y * aspect, r.size.y}
                                                         : glm::vec2{r.size.x, r.size.x / aspect};
            glm::vec2 pivot = rectTransform().pivot();
            r = {r.min + (r.size - fit) * pivot, fit};
        }
        mesh.AddRect(r.min, r.max(), uvMin, uvMax);
    }

    // Radial and straight cuts are skipped altogether when either fill is empty.
    if (material_fill_ <= 0 || (type == Type::Filled && fillAmount <= 0)) return mesh.Clear();
    if (type == Type::Filled) {
        float f = std::min(fillAmount, 1.f);
        // Only the straight fills use this; the radial one takes all four origins.
        bool far = fillOrigin % 2 == 1;  // right, or top
        switch (fillMethod) {
            case FillMethod::Horizontal:
                // The normal points towards the side the fill grows from: 200 wide at 0.25 from
                // the right keeps the last 50.
                if (far)
                    ClipMesh(mesh, {r.max().x - r.size.x * f, 0}, {1, 0});
                else
                    ClipMesh(mesh, {r.min.x + r.size.x * f, 0}, {-1, 0});
                break;
            case FillMethod::Vertical:
                if (far)
                    ClipMesh(mesh, {0, r.max().y - r.size.y * f}, {0, 1});
                else
                    ClipMesh(mesh, {0, r.min.y + r.size.y * f}, {0, -1});
                break;
            case FillMethod::Radial360:
                ClipRadial(mesh, r, fillOrigin, fillClockwise, f);
                break;
        }
    }
    // Applies to every image type and runs from the left, on top of whatever the fill above has
    // kept.
    if (material_fill_ < 1) ClipMesh(mesh, {r.min.x + r.size.x * material_fill_, 0}, {-1, 0});
}

}  // namespace engine::ui
