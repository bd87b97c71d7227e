#pragma once
// Templates: trees of scene objects written in YAML under content/, addressed by their path without
// ".yaml" ("ui/round_button"). A template may use another as its base, with overrides:
//
//   name: Well
//   rect: {anchor: [0.5, 0.5], at: [0, 120], size: [160, 160]}
//   children:
//     - name: handle
//       Image: {sprite: well/handle}
//       Crank: {target: ., turned: [../rope:Rope.Wind]}
//     - use: ui/round_button        # another template, with overrides
//       name: btnClose
//       overrides: {label: {Text: {text: close}}}
//
// Keys of an object: name, active, at ([x, y] local position), z, rotation (degrees), scale (number or
// [x, y] or [x, y, z]), rect (a RectTransform: anchor [x, y] | anchors [[x0, y0], [x1, y1]] | "stretch",
// pivot, at, size), children (a list), use (a base template), overrides (path below -> object keys), and
// any registered component type name, whose map sets that component's fields. Every object of a template
// is built, then every reference resolved, and only then, when the caller attaches the tree, do hooks run.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/scene/object.h"

namespace engine {
class Runtime;
class TypeRegistry;
class LoadContext;
}  // namespace engine

namespace engine::content {

class TemplateLibrary {
public:
    /// Reads templates from `root` (the content folder); components come from `types`; `runtime` is
    /// handed to field readers that need services (sprites, clips) and may be null in tools.
    TemplateLibrary(std::filesystem::path root, const TypeRegistry& types, Runtime* runtime);

    /// The template with every `use` folded in; parsed once and kept.
    const Node& Expanded(const std::string& address);
    /// Builds a detached tree from a template; no hook has run yet. Throws ContentError naming file and line.
    std::unique_ptr<Object> Instantiate(const std::string& address);
    /// Builds from an already expanded node (content built in code or tests).
    std::unique_ptr<Object> Build(const Node& expanded);
    /// Instantiates and attaches under `parent` (hooks run now when the parent is active).
    Object& InstantiateUnder(const std::string& address, Object& parent);

    /// Forgets parsed templates (after content changed on disk).
    void Clear() { expanded_.clear(); }

    const std::filesystem::path& root() const { return root_; }

private:
    Node ExpandNode(const Node& entry, std::vector<std::string>& stack);
    void BuildInto(Object& o, const Node& n, LoadContext& ctx);
    void Load(const std::string& address, std::vector<std::string>& stack);

    std::filesystem::path root_;
    const TypeRegistry& types_;
    Runtime* runtime_;
    std::map<std::string, Node> expanded_;
};

/// Folds `over` into `base` as a `use` with overrides does (exposed for tests and tools).
void MergeOverride(Node& base, const Node& over);

}  // namespace engine::content
