#pragma once
// Fits a grid's cell size and spacing to the screen's shape, once, when created: between a narrow screen
// (startRate, width / height) and a wide one (maxRate) the values run linearly from the start pair to the
// max pair. startRate and maxRate must differ.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace framework {

struct GridScale {
    glm::vec2 cellSize;
    glm::vec2 spacing;
};

class GridLayoutScaler : public engine::Component {
public:
    glm::vec2 startSize{100, 100};
    glm::vec2 maxSize{100, 100};
    glm::vec2 startSpace{0, 0};
    glm::vec2 maxSpace{0, 0};
    float startRate = 0.5f;
    float maxRate = 0.75f;

    /// The cell size and spacing for a screen of this width / height: the ratio is clamped between the two
    /// rates and k = (ratio - the smaller rate) / |maxRate - startRate| picks the point from start to max.
    GridScale ScaleFor(float ratio) const;

    static void Describe(auto& s) {
        s.Field("startSize", &GridLayoutScaler::startSize)
            .Field("maxSize", &GridLayoutScaler::maxSize)
            .Field("startSpace", &GridLayoutScaler::startSpace)
            .Field("maxSpace", &GridLayoutScaler::maxSpace)
            .Field("startRate", &GridLayoutScaler::startRate)
            .Field("maxRate", &GridLayoutScaler::maxRate);
    }

protected:
    /// Sets the GridLayout on this object (UsageError when there is none).
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace framework
