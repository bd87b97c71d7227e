/*
 * Keeps a per-runtime registry from difference name to the objects bearing it, so that a find on
 * one copy can reach the other. Components add and remove their own objects, and ObjectsOf leaves
 * out references that have gone empty.
 */
#include "modes/finding/diff_game_item_script.h"

#include <algorithm>

#include "engine/runtime/runtime.h"

namespace modes {

DiffGameItemScript::Registry& DiffGameItemScript::Registry::Of(engine::Runtime& runtime) {
    return runtime.Slot<Registry>();
}

std::vector<engine::Object*> DiffGameItemScript::Registry::ObjectsOf(const std::string& name) const {
    std::vector<engine::Object*> out;
    // Uses find, so an unknown name gives an empty list and adds no entry.
    auto it = itemDic.find(name);
    if (it == itemDic.end()) return out;
    for (const auto& ref : it->second)
        if (engine::Object* o = ref.get()) out.push_back(o);
    return out;
}

void DiffGameItemScript::OnCreate() {
    auto& list = Registry::Of(runtime()).itemDic[name()];
    // Objects freed since they registered read empty; drop them so the list stays short.
    std::erase_if(list, [](const engine::Ref<engine::Object>& r) { return !r; });
    list.emplace_back(&object());
}

void DiffGameItemScript::OnDestroy() {
    // Looks up by the current name, so an object must keep the name it registered under.
    auto& dic = Registry::Of(runtime()).itemDic;
    auto it = dic.find(name());
    if (it == dic.end()) return;
    std::erase_if(it->second, [this](const engine::Ref<engine::Object>& r) { return !r || r.get() == &object(); });
}

}  // namespace modes
