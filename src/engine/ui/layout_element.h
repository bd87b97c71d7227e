#pragma once
// How layout groups and size fitters learn the size a child wants. A component that knows its own
// preferred size (an image by its sprite, a text by its words, a layout group by its children)
// implements LayoutSource; a LayoutElement on the object overrides what they say.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace engine::ui {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Preferred width and height in the object's parent units; a negative value has no opinion.
    virtual glm::vec2 preferredSize() const = 0;
};

/// Authored overrides of one object's layout. Values below 0 are unset.
class LayoutElement : public Component {
public:
    /// Layout groups skip this object altogether.
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Share of the space left over that the object takes when its group controls its size.
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    static void Describe(auto& s) {
        s.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

/// The preferred size of an object: a LayoutElement's values, else the largest opinion of its
/// LayoutSources, else (per axis) its rectangle's current size.
glm::vec2 PreferredSize(const Object& o);
/// Flexible shares (0 when unset).
glm::vec2 FlexibleSize(const Object& o);
/// Whether layout groups should skip the object (inactive, no rectangle, or ignoreLayout).
bool IgnoresLayout(const Object& o);
/// The size a child will have when its group leaves its size alone: its current size, or its preferred
/// size along the axes a ContentSizeFitter on it fits.
glm::vec2 SizeForLayout(const Object& o);

}  // namespace engine::ui
