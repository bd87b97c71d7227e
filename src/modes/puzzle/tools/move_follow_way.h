#pragma once
// A holder of way points for content to refer to: `pointsRoot` and the `points` under it. It does
// nothing by itself. Main thread only.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

class MoveFollowWay : public engine::Component {
public:
    engine::Ref<engine::Object> pointsRoot;
    std::vector<engine::Ref<engine::Object>> points;

    static void Describe(auto& s) {
        s.Field("pointsRoot", &MoveFollowWay::pointsRoot).Field("points", &MoveFollowWay::points);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes::TovikToolScripts
