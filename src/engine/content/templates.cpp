/*
 * Turns YAML templates into object trees in two stages. Load and ExpandNode call each other to
 * replace every "use" they meet with the expanded template it names, MergeOverride lays the
 * entry's own keys over it, and the result is cached by address in expanded_. Build then walks an
 * expanded node with BuildInto, making objects and components, and finishes the shared LoadContext
 * once at the end. Errors in content are thrown at the node concerned.
 */
#include "engine/content/templates.h"

#include <algorithm>
#include <cctype>

#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"

namespace engine::content {
namespace {

bool IsComponentKey(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

const std::vector<std::string> kObjectKeys = {"name",  "active", "at",       "z",   "rotation",
                                              "scale", "rect",   "children", "use", "overrides"};

bool IsObjectKey(const std::string& key) {
    return std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
}

Node MergedCopy(const Node& base, const Node& over);

// Applies an override to the descendant at `path` ("a/b") of `n`, returning the new node.
Node OverrideAt(const Node& n, const std::string& path, const Node& over) {
    // Splits off the first step: "panel/ok/label" gives "panel" and "ok/label". Without a slash
    // the head is the whole path and the rest is empty, which ends the recursion.
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    const Node* children = n.Find("children");
    if (!children) over.Fail("no object '" + head + "' to override");
    Node list = Node::List(children->file(), children->line());
    bool found = false;
    for (const Node& c : children->items()) {
        const Node* name = c.Find("name");
        // Only the first child of that name takes the override; later ones with the same name are
        // copied as they are.
        if (!found && name && name->text() == head) {
            found = true;
            list.Push(rest.empty() ? MergedCopy(c, over) : OverrideAt(c, rest, over));
        } else {
            list.Push(c);
        }
    }
    if (!found) over.Fail("no object '" + head + "' to override");
    Node out = n;
    out.Set("children", std::move(list));
    return out;
}

Node MergedCopy(const Node& base, const Node& over) {
    Node out = base;
    MergeOverride(out, over);
    return out;
}

}  // namespace

// Lays the keys of `over` on `base`, by kind of key. Children are appended after the base's own,
// overrides reach into existing descendants, components and "rect" merge field by field, and
// anything else replaces the base's value.
void MergeOverride(Node& base, const Node& over) {
    for (const auto& [key, value] : over.members()) {
        if (key == "use") continue;
        if (key == "children") {
            Node list = base.Find("children") ? *base.Find("children") : Node::List(value.file(), value.line());
            for (const Node& c : value.items()) list.Push(c);
            base.Set("children", std::move(list));
        } else if (key == "overrides") {
            // Applied one after another, each to the result of the one before.
            for (const auto& [path, o] : value.members()) base = OverrideAt(base, path, o);
        } else if ((IsComponentKey(key) || key == "rect") && base.Find(key) && base.Find(key)->IsMap() &&
                   value.IsMap()) {
            Node merged = *base.Find(key);
            // Merges one level deep: {color: red, size: 2} under {color: blue} becomes {color:
            // blue, size: 2}, but a field that is itself a map is replaced whole.
            for (const auto& [f, v] : value.members()) merged.Set(f, v);
            base.Set(key, std::move(merged));
        } else {
            base.Set(key, value);
        }
    }
}

TemplateLibrary::TemplateLibrary(std::filesystem::path root, const TypeRegistry& types, Runtime* runtime)
    : root_(std::move(root)), types_(types), runtime_(runtime) {}

// Makes sure expanded_ holds the address, or throws. The stack lists the templates being loaded
// right now, so meeting one of them again means a cycle: if a uses b and b uses a, the message
// shows a -> b -> a. After a throw nothing is cached for this address, and the stack is dropped by
// Expanded, which starts each call with an empty one.
void TemplateLibrary::Load(const std::string& address, std::vector<std::string>& stack) {
    if (expanded_.count(address)) return;
    if (std::find(stack.begin(), stack.end(), address) != stack.end()) {
        std::string chain;
        for (const auto& s : stack) chain += s + " -> ";
        throw ContentError(address + ".yaml: the template includes itself (" + chain + address + ")");
    }
    stack.push_back(address);
    std::filesystem::path file = root_ / (address + ".yaml");
    Node raw = ReadYamlFile(file.string(), address + ".yaml");
    if (!raw.IsMap()) raw.Fail("a template is a map of object keys");
    Node expanded = ExpandNode(raw, stack);
    // A template without a name, its own or one taken from its base, is called after the last part
    // of its address: "ui/button" gives "button".
    if (!expanded.Find("name")) {
        std::string stem = std::filesystem::path(address).filename().string();
        expanded.Set("name", Node::Scalar(stem, raw.file(), raw.line()));
    }
    stack.pop_back();
    expanded_.emplace(address, std::move(expanded));
}

Node TemplateLibrary::ExpandNode(const Node& entry, std::vector<std::string>& stack) {
    if (!entry.IsMap()) entry.Fail("an object is a map of keys");
    Node result;
    if (const Node* use = entry.Find("use")) {
        const std::string& base = use->text();
        try {
            Load(base, stack);
        } catch (const ContentError& e) {
            // Say where the use came from as well as what went wrong inside.
            if (std::string(e.what()).find("includes itself") != std::string::npos) throw;
            throw ContentError(use->where() + ": in '" + base + "': " + e.what());
        }
        // A copy, so the merge below leaves the cached template as it was for other users.
        result = expanded_.at(base);
        Node over = entry;
        // Children of the override are expanded before being appended.
        if (const Node* ch = entry.Find("children")) {
            Node list = Node::List(ch->file(), ch->line());
            // MergeOverride appends children as they stand, so a "use" left in one would never be
            // followed.
            for (const Node& c : ch->items()) list.Push(ExpandNode(c, stack));
            over.Set("children", std::move(list));
        }
        MergeOverride(result, over);
        result.Erase("use");
        return result;
    }
    result = entry;
    if (const Node* ch = entry.Find("children")) {
        Node list = Node::List(ch->file(), ch->line());
        for (const Node& c : ch->items()) list.Push(ExpandNode(c, stack));
        result.Set("children", std::move(list));
    }
    return result;
}

const Node& TemplateLibrary::Expanded(const std::string& address) {
    std::vector<std::string> stack;
    Load(address, stack);
    return expanded_.at(address);
}

namespace {

glm::vec2 Vec2(const Node& n) {
    const auto& items = n.items();
    if (items.size() != 2) n.Fail("expected [x, y]");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

void ReadRect(RectTransform& rt, const Node& n) {
    for (const auto& [key, v] : n.members()) {
        if (key == "anchor") {
            // A single anchor puts both corners on the same point, while "stretch" spans the whole
            // parent from [0, 0] to [1, 1].
            if (v.IsScalar() && v.text() == "stretch")
                rt.SetAnchors({0, 0}, {1, 1});
            else
                rt.SetAnchors(Vec2(v), Vec2(v));
        } else if (key == "anchors") {
            if (v.IsScalar() && v.text() == "stretch") {
                rt.SetAnchors({0, 0}, {1, 1});
            } else {
                const auto& items = v.items();
                if (items.size() != 2) v.Fail("anchors are [[minX, minY], [maxX, maxY]]");
                rt.SetAnchors(Vec2(items[0]), Vec2(items[1]));
            }
        } else if (key == "pivot") {
            rt.SetPivot(Vec2(v));
        } else if (key == "at") {
            rt.SetAnchoredPosition(Vec2(v));
        } else if (key == "size") {
            rt.SetSizeDelta(Vec2(v));
        } else {
            v.Fail("rect has no '" + key + "' (anchor, anchors, pivot, at, size)");
        }
    }
}

}  // namespace

// Fills an object in a fixed order: plain keys, transform, rect, components, then children by
// recursion. Keys that are not given keep the object's present values, because `t` starts from its
// local transform and is written back once.
void TemplateLibrary::BuildInto(Object& o, const Node& n, LoadContext& ctx) {
    Transform t = o.local();
    for (const auto& [key, v] : n.members()) {
        if (key == "name") {
            o.SetName(v.text());
        } else if (key == "active") {
            o.SetActive(v.AsBool());
        } else if (key == "at") {
            t.position = Vec2(v);
        } else if (key == "z") {
            t.z = v.AsFloat();
        } else if (key == "rotation") {
            t.rotation = v.AsFloat();
        } else if (key == "scale") {
            if (v.IsScalar()) {
                float s = v.AsFloat();
                t.scale = {s, s, s};
            } else {
                const auto& items = v.items();
                if (items.size() != 2 && items.size() != 3) v.Fail("scale is a number, [x, y] or [x, y, z]");
                // A missing z scale is 1: [2, 3] gives 2, 3, 1, whereas the plain number 2 gives
                // 2, 2, 2.
                t.scale = {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 1.f};
            }
        } else if (!IsObjectKey(key) && !IsComponentKey(key)) {
            v.Fail("unknown key '" + key + "' (object keys are lower case, component types start with a capital)");
        }
    }
    o.SetLocal(t);
    if (const Node* rect = n.Find("rect"))
        ReadRect(o.Get<RectTransform>() ? *o.Get<RectTransform>() : o.Add<RectTransform>(), *rect);
    // A second pass over the same keys, so that components are made and read with the transform
    // and rect already in place, wherever they stand in the content.
    for (const auto& [key, v] : n.members()) {
        if (!IsComponentKey(key)) continue;
        // A component of this type already on the object takes the fields, instead of a second one
        // being added.
        Component* c = types_.FindOn(o, key);
        if (!c) c = &o.AddComponent(types_.Make(key, v));
        // A key with no value still adds the component; there are just no fields to read.
        if (v.IsNull() || (v.IsScalar() && v.text().empty())) continue;
        const TypeRegistry::Entry* e = types_.Find(key);
        // The context is shared by the whole tree, so without this `self` would still point to an
        // object built earlier.
        ctx.self = &o;
        e->schema->ReadAll(c, v, ctx, key);
    }
    if (const Node* children = n.Find("children")) {
        for (const Node& c : children->items()) {
            auto child = Object::Make("Object");
            // Attached before it is filled, so the child's components are read with its parent
            // already set.
            Object& placed = o.AddChild(std::move(child));
            BuildInto(placed, c, ctx);
        }
    }
}

std::unique_ptr<Object> TemplateLibrary::Build(const Node& expanded) {
    auto root = Object::Make("Object");
    LoadContext ctx(runtime_, types_);
    BuildInto(*root, expanded, ctx);
    // Must come after the outermost BuildInto, when all objects of the tree exist.
    ctx.Finish();
    return root;
}

std::unique_ptr<Object> TemplateLibrary::Instantiate(const std::string& address) {
    return Build(Expanded(address));
}

Object& TemplateLibrary::InstantiateUnder(const std::string& address, Object& parent) {
    // The tree is built on its own and attached last, so a template that throws leaves the parent
    // unchanged.
    return parent.AddChild(Instantiate(address));
}

}  // namespace engine::content
