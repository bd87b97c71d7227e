#pragma once
// A sprite in a rectangle: stretched (Simple), nine-sliced so that the borders keep their size (Sliced),
// or cut by a fill amount horizontally, vertically or like a clock hand (Filled). The "_FillAmount"
// material value cuts any image from the left the way a shader would, on top of its own type.
#include <string_view>
#include <utility>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

class Image : public Graphic, public LayoutSource, public Fillable, public SpriteTarget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    render::SpritePtr sprite;
    /// Shown in place of `sprite` while set (a pressed or locked look).
    render::SpritePtr overrideSprite;
    Type type = Type::Simple;
    /// Simple and Filled images keep the sprite's shape inside the rectangle, placed by the pivot.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    /// 1 right, 2 top, 3 left. A radial fill turns clockwise from there when fillClockwise is set.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = amount; }
    void SwapSprite(const render::SpritePtr& s) override { sprite = s; }

    const render::SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Sizes the rectangle to the sprite's authored size (one authored pixel per canvas pixel).
    void SetNativeSize();

    /// Material values; "_FillAmount" (0..1) keeps the left part of the image. Unknown names are ignored
    /// with a warning.
    void SetMaterialFloat(std::string_view name, float value);

    glm::vec2 preferredSize() const override;

    static void Describe(auto& s) {
        s.template Inherit<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("overrideSprite", &Image::overrideSprite)
            .Field("type", &Image::type)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("fillAmount", &Image::fillAmount)
            .Action("SetNativeSize", &Image::SetNativeSize);
    }

protected:
    void PopulateMesh(UiMesh& mesh, const Affine& localToScreen) const override;
    std::shared_ptr<render::Texture> mainTexture() const override;

private:
    float material_fill_ = 1;
};

/// Keeps the part of the mesh on the side of the line through `point` that `normal` points to.
void ClipMesh(UiMesh& mesh, glm::vec2 point, glm::vec2 normal);

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::Image::Type> {
    static constexpr std::pair<ui::Image::Type, const char*> values[] = {
        {ui::Image::Type::Simple, "Simple"}, {ui::Image::Type::Sliced, "Sliced"}, {ui::Image::Type::Filled, "Filled"}};
};
template <>
struct EnumNames<ui::Image::FillMethod> {
    static constexpr std::pair<ui::Image::FillMethod, const char*> values[] = {
        {ui::Image::FillMethod::Horizontal, "Horizontal"},
        {ui::Image::FillMethod::Vertical, "Vertical"},
        {ui::Image::FillMethod::Radial360, "Radial360"}};
};
}  // namespace engine
