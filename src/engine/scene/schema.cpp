/*
 * Fills component fields from document nodes, creates components by registered name and binds
 * references and calls. Plain values are stored as they are read, while anything that names
 * another object is deferred in the LoadContext and resolved by Finish, when the objects it names
 * can be looked up. Bad input is reported through Fail on the node concerned, and the code after
 * such a call relies on it not returning.
 */
#include "engine/scene/schema.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {

void LogCallbackFailure(const std::exception& e) {
    log::Error("callback failed: {}", e.what());
}

void LoadContext::Finish() {
    // Deferred work may defer more (a reference inside a nested record); run until none is left.
    while (!deferred_.empty()) {
        // The batch is moved out first, since work that defers more would otherwise grow the list
        // being walked.
        auto work = std::move(deferred_);
        deferred_.clear();
        for (auto& w : work) w();
    }
}

// The path starts at the object that holds the reference, so "../a" names a sibling of it.
Object& LoadContext::ResolveObject(Object& from, const Node& where, const std::string& path) const {
    Object* o = from.Find(path);
    if (!o) where.Fail("no object at '" + path + "' from " + from.path());
    return *o;
}

// Walks the members of the document, not the fields of the schema: a field the document leaves out
// keeps the value it had, and an unknown name fails. Members before the failing one have already
// been written.
void SchemaBase::ReadAll(void* self, const Node& map, LoadContext& ctx, const std::string& typeName) const {
    for (const auto& [name, value] : map.members()) {
        auto it = fields_.find(name);
        if (it == fields_.end()) value.Fail(fmt::format("{} has no field '{}'", typeName, name));
        it->second.read(self, value, ctx);
    }
}

const TypeRegistry::Entry* TypeRegistry::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// Looks up the dynamic type exactly, so a class derived from a registered one, but not registered
// itself, gives null.
const std::string* TypeRegistry::NameOf(const Component& c) const {
    auto it = by_type_.find(std::type_index(typeid(c)));
    return it == by_type_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> TypeRegistry::Make(const std::string& name, const Node& where) const {
    const Entry* e = Find(name);
    if (!e) where.Fail("unknown component '" + name + "'");
    auto c = e->make();
    // The component points at the name inside the registry's entry, so that entry must outlive it.
    c->type_name_ = &e->name;
    return c;
}

// Null means either an unknown type name or no live match; ReadCalls looks the name up first to
// tell the two apart.
Component* TypeRegistry::FindOn(const Object& o, const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return nullptr;
    for (const auto& c : o.components())
        if (!c->destroyed() && e->is(*c)) return c.get();
    return nullptr;
}

namespace {
std::vector<float> Floats(const Node& n, std::size_t count) {
    const auto& items = n.items();
    if (items.size() != count) n.Fail("expected a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(i.AsFloat());
    return out;
}

int HexDigit(const Node& n, char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative char values. 'B' becomes 'b' and
    // then 11.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    n.Fail("bad colour '" + n.text() + "'");
}
}  // namespace

void FieldCodec<glm::vec2>::Read(const Node& n, glm::vec2& v, LoadContext&) {
    auto f = Floats(n, 2);
    v = {f[0], f[1]};
}

void FieldCodec<glm::vec3>::Read(const Node& n, glm::vec3& v, LoadContext&) {
    auto f = Floats(n, 3);
    v = {f[0], f[1], f[2]};
}

// Takes "#rrggbb", "#rrggbbaa" or a list of three or four numbers. List values are used as they
// stand, without division by 255.
void FieldCodec<glm::vec4>::Read(const Node& n, glm::vec4& v, LoadContext&) {
    if (n.IsScalar()) {
        const std::string& t = n.text();
        if ((t.size() != 7 && t.size() != 9) || t[0] != '#') n.Fail("bad colour '" + t + "'");
        float c[4] = {1, 1, 1, 1};
        // Each turn reads one pair of digits: "#ff8000" gives 1, 128/255 and 0, then stops at i =
        // 3, so alpha keeps its default of 1.
        for (std::size_t i = 0; i * 2 + 1 < t.size(); ++i)
            c[i] = static_cast<float>(HexDigit(n, t[1 + i * 2]) * 16 + HexDigit(n, t[2 + i * 2])) / 255.f;
        v = {c[0], c[1], c[2], c[3]};
        return;
    }
    std::size_t count = n.items().size();
    if (count != 3 && count != 4) n.Fail("expected a colour");
    auto f = Floats(n, count);
    v = {f[0], f[1], f[2], count == 4 ? f[3] : 1.f};
}

// The owner is taken now, as ctx.self may be another object by the time the work runs. The field
// itself is captured by reference and must stay in place until Finish; node and path are copied.
void ReadObjectRef(const Node& n, Ref<Object>& v, LoadContext& ctx) {
    Object* self = ctx.self;
    const std::string& path = n.text();
    ctx.Defer([&v, self, path, n, &ctx] { v = Ref<Object>(&ctx.ResolveObject(*self, n, path)); });
}

// Works like ReadObjectRef, but pick chooses the component on the resolved object and set stores
// it, so this code needs no knowledge of the field's type.
void ReadComponentRef(const Node& n, const std::function<void(Component*)>& set,
                      const std::function<Component*(Object&)>& pick, const char* typeLabel, LoadContext& ctx) {
    Object* self = ctx.self;
    const std::string& path = n.text();
    std::string label = typeLabel;
    ctx.Defer([set, pick, self, path, n, label, &ctx] {
        Object& o = ctx.ResolveObject(*self, n, path);
        Component* c = pick(o);
        if (!c) n.Fail(o.path() + " has no component of the type this field needs");
        set(c);
    });
}

namespace {

// "path:Type.Action" -> parts; the path may be empty (this object).
struct CallText {
    std::string path, type, action;
};

CallText SplitCall(const Node& n, const std::string& text) {
    // Splits at the last colon and then at the first dot: "../Panel:Button.Press" gives
    // "../Panel", "Button" and "Press". Without a colon the path is ".", the owner itself.
    auto colon = text.rfind(':');
    std::string target = colon == std::string::npos ? text : text.substr(colon + 1);
    CallText c;
    c.path = colon == std::string::npos ? "." : text.substr(0, colon);
    auto dot = target.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
        n.Fail("a call is written path:Type.Action, not '" + text + "'");
    c.type = target.substr(0, dot);
    c.action = target.substr(dot + 1);
    return c;
}

}  // namespace

// Turns each item, either call text or a map with "call" and an optional "arg", into a callback
// handed to add. Target, action and argument are checked during Finish, so a bad call fails the
// load rather than the event that fires it. hasFloatArg says whether that event passes a number.
void ReadCalls(const Node& n, LoadContext& ctx, bool hasFloatArg,
               const std::function<void(std::function<void(const float*)>)>& add) {
    Object* self = ctx.self;
    const TypeRegistry& types = ctx.types();
    for (const Node& item : n.items()) {
        const Node* callNode = &item;
        std::shared_ptr<Node> fixed;
        if (item.IsMap()) {
            callNode = &item.At("call");
            // A shared copy, because the callback keeps using the argument after this function has
            // returned.
            if (const Node* a = item.Find("arg")) fixed = std::make_shared<Node>(*a);
        }
        CallText call = SplitCall(*callNode, callNode->text());
        Node where = *callNode;
        // Copies everything but the context and registry, which must last until Finish; add is
        // copied too.
        ctx.Defer([=, &ctx, &types] {
            Object& target = ctx.ResolveObject(*self, where, call.path);
            Ref<Object> targetRef(&target);
            if (call.type == "Object") {
                if (call.action == "SetActive") {
                    if (!fixed && !hasFloatArg) where.Fail("Object.SetActive needs an arg");
                    add([targetRef, fixed](const float* passed) {
                        // A fixed argument wins over the passed number. Without one, 0 deactivates
                        // the object, while 0.3 or any other nonzero value activates it.
                        if (Object* o = targetRef.get())
                            o->SetActive(fixed ? fixed->AsBool() : (passed && *passed != 0));
                    });
                } else if (call.action == "Destroy") {
                    add([targetRef](const float*) {
                        if (Object* o = targetRef.get()) o->Destroy();
                    });
                } else {
                    where.Fail("Object has no action '" + call.action + "'");
                }
                return;
            }
            const TypeRegistry::Entry* entry = types.Find(call.type);
            if (!entry) where.Fail("unknown component '" + call.type + "'");
            auto action = entry->schema->actions().find(call.action);
            if (action == entry->schema->actions().end())
                where.Fail(call.type + " has no action '" + call.action + "'");
            Component* c = types.FindOn(target, call.type);
            if (!c) where.Fail(target.path() + " has no " + call.type);
            const ActionInfo& info = action->second;
            // A Float action can take its number from the document or from the event; other kinds
            // that need an argument can only get it from the document.
            if (info.arg != ActionInfo::Arg::None && info.arg != ActionInfo::Arg::Float && !fixed)
                where.Fail(call.type + "." + call.action + " needs an arg");
            if (info.arg == ActionInfo::Arg::Float && !fixed && !hasFloatArg)
                where.Fail(call.type + "." + call.action + " needs an arg");
            // The target may be destroyed between loading and the call, so the callback holds a
            // Ref and checks it each time.
            Ref<Component> ref(c);
            auto invoke = info.invoke;
            std::string label = call.path + ":" + call.type + "." + call.action;
            add([ref, invoke, fixed, label](const float* passed) {
                Component* t = ref.get();
                if (!t) {
                    log::Warn("call {} skipped: its target is gone", label);
                    return;
                }
                // Both sources are handed over, and either may be null: the fixed one when the
                // item has no "arg".
                invoke(t, fixed.get(), passed);
            });
        });
    }
}

}  // namespace engine
