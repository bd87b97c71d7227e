#include "engine/scene/scene_tree.h"

#include <algorithm>

namespace engine {

SceneTree::SceneTree(Runtime* runtime) : runtime_(runtime), root_(Object::Make("root")) {
    root_->tree_ = this;
    root_->active_in_tree_ = true;
}

SceneTree::~SceneTree() {
    // Children first: the root itself has no hooks of its own worth running last.
    root_->DestroyChildren();
    root_->TeardownSubtree();
    graveyard_.clear();
    root_.reset();
}

void SceneTree::Register(Component* c) {
    c->tree_index_ = components_.size();
    components_.push_back(c);
    starting_.push_back(c);
}

void SceneTree::Unregister(Component* c) {
    if (c->tree_index_ < components_.size() && components_[c->tree_index_] == c) {
        components_[c->tree_index_] = nullptr;
        ++holes_;
    }
}

void SceneTree::Bury(std::unique_ptr<Object> o) {
    graveyard_.push_back(std::move(o));
}

void SceneTree::RunStarts() {
    if (starting_.empty()) return;
    // Components that are not live yet keep waiting; those created by a start hook start next frame.
    auto batch = std::move(starting_);
    starting_.clear();
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // Memory of destroyed components lasts until the end of the frame, so the flag can be read.
        if (!c || c->destroyed_) continue;
        if (c->live_)
            c->RunStart();
        else
            starting_.push_back(c);
    }
}

void SceneTree::RunUpdates(float dt) {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];  // re-read: an earlier update may have destroyed it
        if (c && c->live_ && c->started_ && c->wantsUpdate()) c->RunUpdate(dt);
    }
}

void SceneTree::CollectGarbage() {
    graveyard_.clear();
    if (holes_ > 0 && holes_ * 4 >= components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->tree_index_ = i;
        holes_ = 0;
    }
}

std::size_t SceneTree::componentCount() const {
    return components_.size() - holes_;
}

namespace {
std::size_t CountBelow(const Object& o) {
    std::size_t n = o.childCount();
    for (const auto& c : o.children()) n += CountBelow(*c);
    return n;
}
}  // namespace

std::size_t SceneTree::objectCount() const {
    return CountBelow(*root_);
}

}  // namespace engine
