#pragma once
// An interface text: lays its string out inside its RectTransform's rectangle (canvas units) and draws
// it with the runtime's Fonts. Layout and glyph geometry are cached and redone only when the text, its
// style, its box or its pixel scale change. Markup tags are described in rich_text.h.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/render/animatable.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_layout.h"

namespace engine::text {

class Fonts;

enum class TextOverflow {
    Wrap,      // lines break to the box's width
    Overflow,  // lines break only at newlines and may run past the box
};

struct TextOutline {
    glm::vec4 color{0, 0, 0, 1};
    float width = 0;  // canvas units; 0 draws no outline
    bool operator==(const TextOutline&) const = default;
    static void Describe(auto& s) { s.Field("color", &TextOutline::color).Field("width", &TextOutline::width); }
};

class Text : public render::Drawable, public input::PointerTarget, public Colored {
public:
    std::string text;
    float fontSize = 32;
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1};
    glm::vec4 GetColor() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }
    TextAlign alignment = TextAlign::TopLeft;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    TextOutline outline;
    float lineSpacing = 1;
    bool raycastTarget = false;
    TextOverflow overflow = TextOverflow::Wrap;
    bool richText = true;
    std::string font;  // a face name registered with Fonts; empty for the default

    void SetText(std::string value) { text = std::move(value); }

    /// The layout for the current text, style and box (laid out now if anything changed). Needs the
    /// object to be in a runtime's tree (for its Fonts).
    const TextLayout& layout();
    /// The text does not fit its box, even shrunk to its smallest size.
    bool clipped() { return layout().clipped; }
    /// The width the text needs on one line (newlines still break), and the height it needs at the
    /// box's current width.
    glm::vec2 preferredSize();
    /// How many times the text was laid out (it is not while nothing changes).
    std::size_t layoutCount() const { return layouts_; }

    void Draw(render::DrawContext& ctx) override;
    bool HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const override;
    bool isInterface() const override { return true; }

    static void Describe(auto& s) {
        s.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("color", &Text::color)
            .Field("alignment", &Text::alignment)
            .Field("bestFit", &Text::bestFit)
            .Field("minSize", &Text::minSize)
            .Field("maxSize", &Text::maxSize)
            .Field("outline", &Text::outline)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("raycastTarget", &Text::raycastTarget)
            .Field("overflow", &Text::overflow)
            .Field("richText", &Text::richText)
            .Field("font", &Text::font)
            .Field("sortingOrder", &Text::sortingOrder);
    }

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        glm::vec2 box{0, 0};
        float scale = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    struct MeshKey {
        std::size_t layout = 0;
        std::uint64_t atlasGeneration = 0;
        const render::Texture* atlas = nullptr;
        glm::vec4 color{0};
        TextOutline outline;
        Rect rect;
        bool operator==(const MeshKey& o) const {
            return layout == o.layout && atlasGeneration == o.atlasGeneration && atlas == o.atlas && color == o.color &&
                   outline == o.outline && rect.min == o.rect.min && rect.size == o.rect.size;
        }
    };
    struct InlineSprite {
        render::SpritePtr sprite;
        Rect rect;
        glm::vec4 color;
    };

    Fonts& fonts();
    LayoutKey KeyFor(glm::vec2 box) const;
    void BuildMesh(const Rect& r);

    LayoutKey layout_key_;
    TextLayout layout_;
    std::size_t layouts_ = 0;
    float scale_ = 1;  // screen pixels per canvas unit at the last draw
    MeshKey mesh_key_;
    std::vector<render::Vertex> mesh_;  // in local units
    std::vector<std::uint32_t> indices_;
    std::vector<InlineSprite> sprites_;
    std::vector<render::Vertex> scratch_;
    Affine last_to_screen_;
    bool drawn_ = false;
};

}  // namespace engine::text

namespace engine {
template <>
struct EnumNames<text::TextAlign> {
    using A = text::TextAlign;
    static constexpr std::pair<A, const char*> values[] = {
        {A::TopLeft, "TopLeft"},        {A::Top, "Top"},     {A::TopRight, "TopRight"},     {A::Left, "Left"},
        {A::Center, "Center"},          {A::Right, "Right"}, {A::BottomLeft, "BottomLeft"}, {A::Bottom, "Bottom"},
        {A::BottomRight, "BottomRight"}};
};
template <>
struct EnumNames<text::TextOverflow> {
    static constexpr std::pair<text::TextOverflow, const char*> values[] = {{text::TextOverflow::Wrap, "Wrap"},
                                                                            {text::TextOverflow::Overflow, "Overflow"}};
};
}  // namespace engine
