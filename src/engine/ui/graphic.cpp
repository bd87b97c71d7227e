/*
 * Builds a widget's triangles in local space, draws them and tests touches against them. Draw and
 * BuildMesh both go through the virtual PopulateMesh, and HitsScreenPoint through the virtual
 * HitsLocal, so a subclass changes shape and touch area by overriding those two. Points go from
 * local to world to screen for drawing, and back through the inverse for hits.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"

namespace engine::ui {

// Corners must run around the outline, since the two triangles share the diagonal from corner 0 to
// corner 2.
void UiMesh::AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4]) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], uv[i]});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void UiMesh::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    // Empty or inverted rectangles add nothing, so callers may pass collapsed pieces.
    if (max.x <= min.x || max.y <= min.y) return;
    const glm::vec2 pos[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const glm::vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    AddQuad(pos, uv);
}

float UiMesh::Area() const {
    float a = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::vec2 p = vertices[indices[i]].pos, q = vertices[indices[i + 1]].pos, r = vertices[indices[i + 2]].pos;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant,
        // and overlapping triangles count twice.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

void Graphic::OnCreate() {
    if (!Get<RectTransform>()) object().Add<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    return object().Require<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return object().GetInParent<Canvas>();
}

Affine Graphic::LocalToScreen(glm::vec2 screen) const {
    return ViewAffine(InterfaceCamera(object()), screen) * object().World();
}

void Graphic::BuildMesh(UiMesh& mesh, glm::vec2 screen) const {
    mesh.Clear();
    PopulateMesh(mesh, LocalToScreen(screen));
}

void Graphic::PopulateMesh(UiMesh& mesh, const Affine&) const {
    Rect r = rectTransform().rect();
    mesh.AddRect(r.min, r.max(), {0, 0}, {1, 1});
}

void Graphic::Draw(render::DrawContext& ctx) {
    glm::vec4 c = color * tint_;
    // Nothing would show at zero alpha, so the mesh is not even built.
    if (c.a * ctx.alpha <= 0) return;
    scratch_.Clear();
    PopulateMesh(scratch_, ctx.worldToScreen * object().World());
    if (scratch_.indices.empty()) return;
    Affine toScreen = ctx.worldToScreen * object().World();
    std::vector<render::Vertex> out;
    out.reserve(scratch_.vertices.size());
    for (const auto& v : scratch_.vertices) out.push_back({toScreen.Apply(v.pos), v.uv, ctx.Color(c * v.color)});
    auto tex = mainTexture();
    // The draw list gets only a raw pointer below, so it is handed the shared one too.
    if (tex) ctx.list.Keep(tex);
    ctx.list.AddTriangles(tex.get(), out, scratch_.indices);
}

bool Graphic::HitsLocal(glm::vec2 local, const Affine&) const {
    return rectTransform().rect().Contains(local);
}

bool Graphic::HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const {
    if (!raycastTarget || !activeAndEnabled()) return false;
    const render::Camera* cam = InterfaceCamera(object());
    Affine view = ViewAffine(cam, screen);
    Affine toScreen = view * object().World();
    // An object scaled to zero on an axis has no inverse and covers no area to hit.
    if (toScreen.Determinant() == 0) return false;
    if (!HitsLocal(toScreen.Inverse().Apply(pixel), toScreen)) return false;
    // Filters take world points, so only the view is undone here, not the object's own transform.
    glm::vec2 world = view.Inverse().Apply(pixel);
    for (const Object* o = &object(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (c->activeAndEnabled())
                if (auto* f = c->As<const RaycastFilter>(); f && !f->PassesHit(world)) return false;
        // Checked after the components, so filters on the canvas object itself still have their
        // say.
        if (o->Get<Canvas>()) break;
    }
    return true;
}

}  // namespace engine::ui
