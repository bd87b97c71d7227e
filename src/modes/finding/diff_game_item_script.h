#pragma once
// One difference of a spot-the-difference picture. Every direct child of a level's picture template
// carries one, with a sprite and a collider; the object's name is the difference's name. Both copies of
// the picture are built from the template, so each name registers two objects, one per copy.
//
// The registry (Registry::Of(runtime)) maps a name to the objects that bear it: an object joins when it
// is created and leaves when it is destroyed; a name whose objects are all gone keeps an empty entry.
// Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Runtime;
}

namespace modes {

class DiffGameItemScript : public engine::Component {
public:
    struct Registry {
        std::map<std::string, std::vector<engine::Ref<engine::Object>>> itemDic;

        static Registry& Of(engine::Runtime& runtime);
        /// The live objects of that name, in the order they were created (first copy first).
        std::vector<engine::Object*> ObjectsOf(const std::string& name) const;
    };

    static void Describe(auto&) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes
