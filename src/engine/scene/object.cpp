/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and where they stand
 * in the world. A parent owns its children, and the plain pointers back to parent and tree are
 * kept up to date by AddChild and Detach. Changes of parent or activity run component hooks on the
 * spot, so lists can change during a walk. World transforms are cached and recomputed on demand
 * after MarkDirty. Destroy runs the teardown hooks at once, but inside a tree the memory is handed
 * to the tree to free later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // A detached subtree that was never destroyed still owes its hooks.
    if (!destroyed_) TeardownSubtree();
}

std::string Object::path() const {
    // The tree's root has an empty path and its name is left out of the paths below it: with Play
    // under Menu under the root, Play gives "Menu/Play". A detached top gives its own name, and
    // its direct children give theirs alone.
    if (!parent_ || !parent_->parent_) return parent_ || !tree_ ? name_ : std::string{};
    return parent_->path() + "/" + name_;
}

Object* Object::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::Find(std::string_view relativePath) const {
    const Object* at = this;
    std::size_t start = 0;
    // The <= lets "Menu/" through with an empty last part, which is skipped, so it finds the same
    // object as "Menu". An empty path gives this object, and a ".." above the top gives null.
    while (at && start <= relativePath.size()) {
        std::size_t slash = relativePath.find('/', start);
        std::string_view part =
            relativePath.substr(start, slash == std::string_view::npos ? relativePath.npos : slash - start);
        if (part == "..")
            at = at->parent_;
        else if (!part.empty() && part != ".")
            at = at->Child(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view name) const {
    if (name_ == name) return const_cast<Object*>(this);
    for (const auto& c : children_)
        if (Object* o = c->FindDeep(name)) return o;
    return nullptr;
}

Object& Object::AddChild(std::unique_ptr<Object> child, int index) {
    if (!child) throw UsageError("AddChild on " + path() + " with no object");
    if (child->parent_) throw UsageError(child->name_ + " already has a parent");
    if (destroyed_) throw UsageError("AddChild on the destroyed object " + path());
    Object& ref = *child;
    child->parent_ = this;
    auto at = index < 0 || index > static_cast<int>(children_.size()) ? children_.end() : children_.begin() + index;
    children_.insert(at, std::move(child));
    RectTransform::SizesChanged();  // its rectangles now hang from this one
    // The order matters: RefreshActive needs the tree to be set, and the hooks it runs must not
    // read a world transform cached at the old place.
    ref.SetTreeRecursive(tree_);
    ref.MarkDirty();
    ref.RefreshActive();
    return ref;
}

void Object::SetParent(Object& newParent, bool keepWorld, int index) {
    if (&newParent == parent_ && index < 0) return;
    if (newParent.IsDescendantOf(*this) || &newParent == this)
        throw UsageError("cannot move " + path() + " under itself");
    // Read before Detach, which cuts the link to the old parent. Detach also deactivates the
    // object, so moving it between active parents runs OnDisable and then OnEnable on its enabled
    // components.
    Affine world = World();
    float worldZ = WorldZ();
    auto self = Detach();
    if (keepWorld) {
        Affine inv = newParent.World().Inverse();
        glm::vec2 p = inv.Apply(world.t);
        glm::vec2 ps = newParent.World().Scale();
        glm::vec2 ws = world.Scale();
        local_.position = p;
        local_.z = worldZ - newParent.WorldZ();
        // A world scale of 2 under a parent scaled by 4 gives a local 0.5, with the sign of the
        // old local scale. A zero in the parent's scale would mean dividing by zero, so the local
        // scale is then left alone.
        if (ps.x > 0 && ps.y > 0) {
            local_.scale.x = ws.x / ps.x * (local_.scale.x < 0 ? -1.f : 1.f);
            local_.scale.y = ws.y / ps.y * (local_.scale.y < 0 ? -1.f : 1.f);
        }
    }
    newParent.AddChild(std::move(self), index);
}

std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    Object* p = parent_;
    auto it = std::find_if(p->children_.begin(), p->children_.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    p->children_.erase(it);
    RectTransform::SizesChanged();
    if (tree_) tree_->Touch();
    bool wasActive = active_in_tree_;
    parent_ = nullptr;
    // tree_ is still set here, so OnDisable hooks can reach the runtime; it is cleared only
    // afterwards.
    if (wasActive) DeactivateSubtree();
    SetTreeRecursive(nullptr);
    MarkDirty();
    return self;
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == index) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    // index is the final position: in A B C D, moving A to 2 takes it out and inserts it before D,
    // giving B C A D.
    sib.insert(sib.begin() + index, std::move(self));
    if (tree_) tree_->Touch();
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::SetActive(bool active) {
    if (active_self_ == active || destroyed_) return;
    active_self_ = active;
    if (tree_) tree_->Touch();
    RefreshActive();
}

void Object::RefreshActive() {
    bool should = active_self_ && !destroyed_ && tree_ && (parent_ ? parent_->active_in_tree_ : true);
    if (should == active_in_tree_) return;
    if (should)
        ActivateSubtree();
    else
        DeactivateSubtree();
}

void Object::ActivateSubtree() {
    // Set before the hooks, so a component they add is activated on the spot. The loops also watch
    // this flag and stop when a hook deactivates the object.
    active_in_tree_ = true;
    // Hooks may add or remove components and children; walk by index and re-check.
    for (std::size_t i = 0; i < components_.size() && active_in_tree_; ++i) components_[i]->Activate();
    for (std::size_t i = 0; i < children_.size() && active_in_tree_; ++i) {
        Object* c = children_[i].get();
        if (c->active_self_ && !c->active_in_tree_) c->ActivateSubtree();
    }
}

void Object::DeactivateSubtree() {
    active_in_tree_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Deactivate();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object* c = children_[i].get();
        if (c->active_in_tree_) c->DeactivateSubtree();
    }
}

void Object::TeardownSubtree() {
    // Set first, so a hook that calls Destroy again returns at once and one that adds a child or
    // component gets a UsageError.
    destroyed_ = true;
    active_in_tree_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Teardown();
    // Children go after their parent's destroy hooks, so those hooks can still reach them.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->destroyed_) children_[i]->TeardownSubtree();
    lifetime_.End();
}

void Object::Destroy() {
    if (destroyed_) return;
    if (!parent_ && tree_) throw UsageError("the tree's root cannot be destroyed");
    TeardownSubtree();
    if (!parent_) return;  // a detached root: its owner frees it
    // Kept because Detach clears tree_. Without a tree, self frees this object on return, so no
    // member may be used after that.
    SceneTree* t = tree_;
    auto self = Detach();
    // Inside a tree the memory waits for the end of the frame; a detached subtree has no frame running.
    if (t) t->Bury(std::move(self));
}

void Object::DestroyChildren() {
    while (!children_.empty()) children_.back()->Destroy();
}

Component& Object::AddComponent(std::unique_ptr<Component> c) {
    if (destroyed_) throw UsageError("AddComponent on the destroyed object " + path());
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    RectTransform::SizesChanged();  // it may be the rectangle its children are laid out in
    if (active_in_tree_) ref.Activate();
    return ref;
}

void Object::ThrowMissing(const std::type_info& type) const {
    (void)type;
    throw UsageError(path() + " has no component of the type asked for");
}

void Object::SetTreeRecursive(SceneTree* tree) {
    if (tree_ == tree) return;
    tree_ = tree;
    for (auto& c : children_) c->SetTreeRecursive(tree);
}

void Object::MarkDirty() {
    if (tree_) tree_->Touch();
    // World brings the parents up to date before the object itself, so everything below a dirty
    // object is dirty already and the walk can end here.
    if (world_dirty_) return;
    world_dirty_ = true;
    for (auto& c : children_) c->MarkDirty();
}

void Object::SetLocal(const Transform& t) {
    local_ = t;
    world_dirty_ = false;  // force the walk below
    MarkDirty();
}

void Object::SetLocalPosition(glm::vec2 p) {
    if (local_.position == p) return;
    local_.position = p;
    world_dirty_ = false;
    MarkDirty();
}

void Object::SetZ(float z) {
    if (local_.z == z) return;
    local_.z = z;
    // No MarkDirty: WorldZ adds z up anew on each call instead of taking it from the cached World.
    if (tree_) tree_->Touch();
}

void Object::SetRotation(float degrees) {
    if (local_.rotation == degrees) return;
    local_.rotation = degrees;
    world_dirty_ = false;
    MarkDirty();
}

void Object::SetScale(glm::vec3 s) {
    if (local_.scale == s) return;
    local_.scale = s;
    world_dirty_ = false;
    MarkDirty();
}

const Affine& Object::World() const {
    if (world_dirty_) {
        world_ = parent_ ? parent_->World() * local_.Local() : local_.Local();
        world_dirty_ = false;
    }
    return world_;
}

void Object::SetWorldPosition(glm::vec2 p) {
    // With an unrotated parent at (10, 0) scaled by 2, asking for (16, 0) stores a local position
    // of (3, 0).
    SetLocalPosition(parent_ ? parent_->World().Inverse().Apply(p) : p);
}

float Object::WorldZ() const {
    return parent_ ? parent_->WorldZ() + local_.z : local_.z;
}

float Object::WorldScaleZ() const {
    return parent_ ? parent_->WorldScaleZ() * local_.scale.z : local_.scale.z;
}

}  // namespace engine
