#pragma once
// The common part of layout groups: padding, where the children sit when they do not fill the space,
// and placing a child's rectangle. Groups run in the layout pass after their own rectangle is placed
// (and after a ContentSizeFitter on the same object), and before their children are laid out, so that
// nested groups see their new sizes. Children that are inactive, have no RectTransform or carry a
// LayoutElement with ignoreLayout are left alone; the others are anchored to the group's top left.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

/// Where content sits in a larger space: rows upper, middle, lower; columns left, centre, right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
/// The alignment as fractions of free space: x from the left, y from the top.
glm::vec2 AlignmentFraction(Alignment a);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    glm::vec2 total() const { return {left + right, top + bottom}; }
    static void Describe(auto& s) {
        s.Field("left", &Padding::left)
            .Field("right", &Padding::right)
            .Field("top", &Padding::top)
            .Field("bottom", &Padding::bottom);
    }
};

class LayoutGroup : public Component, public LayoutController, public LayoutSource {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// The children this group places, in order.
    std::vector<RectTransform*> LaidOutChildren() const;

    static void Describe(auto& s) {
        s.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    bool wantsUpdate() const override { return false; }
    /// Puts a child's rectangle with its top-left corner `offset` from the group's top left (x right,
    /// y down, in the group's units) and the given size.
    void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const;
    /// The group's rectangle size, or its fitted size when a ContentSizeFitter sizes it.
    glm::vec2 OwnSize() const;
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::Alignment> {
    static constexpr std::pair<ui::Alignment, const char*> values[] = {
        {ui::Alignment::UpperLeft, "UpperLeft"},       {ui::Alignment::UpperCenter, "UpperCenter"},
        {ui::Alignment::UpperRight, "UpperRight"},     {ui::Alignment::MiddleLeft, "MiddleLeft"},
        {ui::Alignment::MiddleCenter, "MiddleCenter"}, {ui::Alignment::MiddleRight, "MiddleRight"},
        {ui::Alignment::LowerLeft, "LowerLeft"},       {ui::Alignment::LowerCenter, "LowerCenter"},
        {ui::Alignment::LowerRight, "LowerRight"}};
};
}  // namespace engine
