#pragma once
// Rows and columns: children one after another along the main axis (left to right, or top to bottom),
// `spacing` apart. With control child size the group sets their sizes to their preferred sizes, shared
// out by flexible size (force expand counts every child as flexible); without it the children keep
// their sizes and force expand spreads them across the space.
#include "engine/ui/layout_group.h"

namespace engine::ui {

class BoxLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;

    void LayOutChildren() override;
    glm::vec2 preferredSize() const override;

    static void Describe(auto& s) {
        s.template Inherit<LayoutGroup>()
            .Field("spacing", &BoxLayout::spacing)
            .Field("controlChildWidth", &BoxLayout::controlChildWidth)
            .Field("controlChildHeight", &BoxLayout::controlChildHeight)
            .Field("forceExpandWidth", &BoxLayout::forceExpandWidth)
            .Field("forceExpandHeight", &BoxLayout::forceExpandHeight);
    }

protected:
    explicit BoxLayout(int mainAxis) : main_(mainAxis) {}

private:
    // The size a child counts for along each axis: preferred when the group sets it, else its own.
    glm::vec2 ChildBasis(const Object& child) const;
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const { return axis == 0 ? forceExpandWidth : forceExpandHeight; }

    int main_;  // 0: x, 1: y
};

class HorizontalLayout : public BoxLayout {
public:
    HorizontalLayout() : BoxLayout(0) {}
    static void Describe(auto& s) { s.template Inherit<BoxLayout>(); }
};

class VerticalLayout : public BoxLayout {
public:
    VerticalLayout() : BoxLayout(1) {}
    static void Describe(auto& s) { s.template Inherit<BoxLayout>(); }
};

}  // namespace engine::ui
