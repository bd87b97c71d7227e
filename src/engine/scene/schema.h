#pragma once
// How components (and plain records) describe their authored fields and callable actions, once:
//
//   static void Describe(Schema<Crank>& s) {
//       s.Field("target", &Crank::target).Field("turned", &Crank::turned).Action("Reset", &Crank::Reset);
//   }
//
// Loading a template, checking content and callback lists all follow from that description. A field's
// type is read by FieldCodec<F>; other modules add codecs for their own types (sprites, clips, eases).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class Runtime;
class TypeRegistry;

/// What a codec may need while reading: the object the field belongs to, deferred work that runs once
/// every object of the template exists (references), and the runtime (for assets).
class LoadContext {
public:
    LoadContext(Runtime* runtime, const TypeRegistry& types) : runtime_(runtime), types_(types) {}
    Runtime* runtime() const { return runtime_; }
    const TypeRegistry& types() const { return types_; }
    /// The object whose fields are being read.
    Object* self = nullptr;
    /// Runs after every object of the template has been built, before any hook.
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    /// Runs the deferred work (resolution errors throw ContentError).
    void Finish();

    /// Resolves "path" or "path:Type" from the object `from`; throws with the node's place when absent.
    Object& ResolveObject(Object& from, const Node& where, const std::string& path) const;

private:
    Runtime* runtime_;
    const TypeRegistry& types_;
    std::vector<std::function<void()>> deferred_;
};

/// Reads one field type from authored data. Specialise for new types.
template <class F, class Enable = void>
struct FieldCodec;

/// Names of an enum's values for content files: specialise with a `static constexpr` array `values`
/// of {value, "Name"} pairs. Numbers are accepted too.
template <class E>
struct EnumNames;

template <class T>
class Schema;

/// Types described with a static Describe(Schema<T>&).
template <class T>
concept Described = requires(Schema<T>& s) {
    T::Describe(s);
};

// ---- callback lists

/// A list of calls set in content (or added in code), run in the order they were added. With a float
/// argument, authored calls may take it through, or carry their own fixed argument.
template <class... Args>
class CallbackList {
public:
    using Call = std::function<void(Args...)>;
    void Add(Call c) { calls_.push_back(std::move(c)); }
    void Clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    /// Runs every call; one that throws is logged and the rest still run.
    void Invoke(Args... args) const;

private:
    std::vector<Call> calls_;
};

void LogCallbackFailure(const std::exception& e);

template <class... Args>
void CallbackList<Args...>::Invoke(Args... args) const {
    auto copy = calls_;  // a call may change the list
    for (auto& c : copy) {
        try {
            c(args...);
        } catch (const std::exception& e) {
            LogCallbackFailure(e);
        }
    }
}

// ---- type-erased descriptions, used by the registry and the loader

/// An action callable by name on a component: fixed argument from content (may be null) or the list's
/// own float argument when `passed` is given.
struct ActionInfo {
    enum class Arg { None, Float, Int, Bool, String };
    Arg arg = Arg::None;
    std::function<void(void* self, const Node* fixed, const float* passed)> invoke;
};

struct FieldInfo {
    std::function<void(void* self, const Node& value, LoadContext& ctx)> read;
};

class SchemaBase {
public:
    const std::map<std::string, FieldInfo>& fields() const { return fields_; }
    const std::map<std::string, ActionInfo>& actions() const { return actions_; }
    /// Reads every member of a map node into the matching field; unknown names are errors.
    void ReadAll(void* self, const Node& map, LoadContext& ctx, const std::string& typeName) const;

protected:
    std::map<std::string, FieldInfo> fields_;
    std::map<std::string, ActionInfo> actions_;
};

template <class T>
class Schema : public SchemaBase {
public:
    /// A member of T or of one of its bases.
    template <class F, class C>
    requires std::is_base_of_v<C, T> Schema& Field(const std::string& name, F C::*member) {
        fields_[name].read = [member](void* self, const Node& value, LoadContext& ctx) {
            FieldCodec<F>::Read(value, static_cast<T*>(self)->*member, ctx);
        };
        return *this;
    }
    /// A field read through a setter taking the decoded value.
    template <class F>
    Schema& Setter(const std::string& name, void (T::*set)(F)) {
        using V = std::remove_cvref_t<F>;
        fields_[name].read = [set](void* self, const Node& value, LoadContext& ctx) {
            V v{};
            FieldCodec<V>::Read(value, v, ctx);
            (static_cast<T*>(self)->*set)(std::move(v));
        };
        return *this;
    }
    /// A field read by a function of the component's own.
    Schema& Custom(const std::string& name, std::function<void(T&, const Node&, LoadContext&)> read) {
        fields_[name].read = [read](void* self, const Node& value, LoadContext& ctx) {
            read(*static_cast<T*>(self), value, ctx);
        };
        return *this;
    }

    Schema& Action(const std::string& name, void (T::*fn)()) {
        actions_[name] = {ActionInfo::Arg::None,
                          [fn](void* self, const Node*, const float*) { (static_cast<T*>(self)->*fn)(); }};
        return *this;
    }
    Schema& Action(const std::string& name, void (T::*fn)(float)) {
        actions_[name] = {ActionInfo::Arg::Float, [fn](void* self, const Node* fixed, const float* passed) {
                              (static_cast<T*>(self)->*fn)(fixed ? fixed->AsFloat() : passed ? *passed : 0.f);
                          }};
        return *this;
    }
    Schema& Action(const std::string& name, void (T::*fn)(int)) {
        actions_[name] = {
            ActionInfo::Arg::Int, [fn](void* self, const Node* fixed, const float* passed) {
                (static_cast<T*>(self)->*fn)(fixed ? fixed->AsInt() : passed ? static_cast<int>(*passed) : 0);
            }};
        return *this;
    }
    Schema& Action(const std::string& name, void (T::*fn)(bool)) {
        actions_[name] = {ActionInfo::Arg::Bool, [fn](void* self, const Node* fixed, const float* passed) {
                              (static_cast<T*>(self)->*fn)(fixed ? fixed->AsBool() : passed ? *passed != 0 : false);
                          }};
        return *this;
    }
    Schema& Action(const std::string& name, void (T::*fn)(const std::string&)) {
        actions_[name] = {ActionInfo::Arg::String, [fn](void* self, const Node* fixed, const float*) {
                              (static_cast<T*>(self)->*fn)(fixed ? fixed->text() : std::string{});
                          }};
        return *this;
    }
    /// Describes the fields of a base class too.
    template <class Base>
    Schema& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Schema<Base> base;
        Base::Describe(base);
        for (auto& [n, f] : base.fields_)
            fields_[n].read = [r = f.read](void* self, const Node& v, LoadContext& ctx) {
                r(static_cast<Base*>(static_cast<T*>(self)), v, ctx);
            };
        for (auto& [n, a] : base.actions_)
            actions_[n] = {a.arg, [i = a.invoke](void* self, const Node* fx, const float* p) {
                               i(static_cast<Base*>(static_cast<T*>(self)), fx, p);
                           }};
        return *this;
    }

private:
    template <class>
    friend class Schema;
};

/// The component types that content may name, with their schemas. A runtime holds one; the game's
/// app layer registers every component there.
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::shared_ptr<SchemaBase> schema;
        std::function<bool(const Component&)> is;  // does this component have the registered type
    };

    template <class T>
    TypeRegistry& Register(const std::string& name) {
        auto schema = std::make_shared<Schema<T>>();
        if constexpr (Described<T>) T::Describe(*schema);
        Entry e{name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, schema,
                [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
        by_type_[std::type_index(typeid(T))] = name;
        entries_[name] = std::move(e);
        return *this;
    }

    const Entry* Find(const std::string& name) const;
    /// The registered name of a component's exact type, or null.
    const std::string* NameOf(const Component& c) const;
    /// Creates a component by name with its type name set; throws ContentError at `where` when unknown.
    std::unique_ptr<Component> Make(const std::string& name, const Node& where) const;
    /// A component of a registered type on an object (exact registered name, or a subclass), or null.
    Component* FindOn(const Object& o, const std::string& name) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
    std::map<std::type_index, std::string> by_type_;
};

// ---- codecs for the basic types

template <>
struct FieldCodec<bool> {
    static void Read(const Node& n, bool& v, LoadContext&) { v = n.AsBool(); }
};
template <>
struct FieldCodec<int> {
    static void Read(const Node& n, int& v, LoadContext&) { v = n.AsInt(); }
};
template <>
struct FieldCodec<float> {
    static void Read(const Node& n, float& v, LoadContext&) { v = n.AsFloat(); }
};
template <>
struct FieldCodec<std::string> {
    static void Read(const Node& n, std::string& v, LoadContext&) { v = n.text(); }
};
template <>
struct FieldCodec<glm::vec2> {
    static void Read(const Node& n, glm::vec2& v, LoadContext&);
};
template <>
struct FieldCodec<glm::vec3> {
    static void Read(const Node& n, glm::vec3& v, LoadContext&);
};
template <>
struct FieldCodec<glm::vec4> {
    /// [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void Read(const Node& n, glm::vec4& v, LoadContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Node& n, E& v, LoadContext&) {
        const std::string& t = n.text();
        for (const auto& [value, name] : EnumNames<E>::values)
            if (t == name) {
                v = value;
                return;
            }
        if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-')) {
            v = static_cast<E>(n.AsInt());
            return;
        }
        n.Fail("'" + t + "' is not one of the allowed names");
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void Read(const Node& n, std::vector<X>& v, LoadContext& ctx) {
        v.clear();
        v.reserve(n.items().size());
        for (const Node& item : n.items()) {
            v.emplace_back();
            FieldCodec<X>::Read(item, v.back(), ctx);
        }
    }
};

/// Records described with Describe(Schema<S>&) read from a map.
template <class S>
struct FieldCodec<S, std::enable_if_t<Described<S> && !std::is_base_of_v<Component, S>>> {
    static void Read(const Node& n, S& v, LoadContext& ctx) {
        static const Schema<S> schema = [] {
            Schema<S> s;
            S::Describe(s);
            return s;
        }();
        schema.ReadAll(&v, n, ctx, "record");
    }
};

void ReadObjectRef(const Node& n, Ref<Object>& v, LoadContext& ctx);
void ReadComponentRef(const Node& n, const std::function<void(Component*)>& set,
                      const std::function<Component*(Object&)>& pick, const char* typeLabel, LoadContext& ctx);

template <>
struct FieldCodec<Ref<Object>> {
    static void Read(const Node& n, Ref<Object>& v, LoadContext& ctx) { ReadObjectRef(n, v, ctx); }
};

/// A reference to a component: "path" (the first component of that type on the object there).
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Node& n, Ref<T>& v, LoadContext& ctx) {
        ReadComponentRef(
            n, [&v](Component* c) { v = Ref<T>(static_cast<T*>(c)); },
            [](Object& o) -> Component* { return o.Get<T>(); }, typeid(T).name(), ctx);
    }
};

/// Authored calls: "path:Type.Action", or {call: "path:Type.Action", arg: value}.
void ReadCalls(const Node& n, LoadContext& ctx, bool hasFloatArg,
               const std::function<void(std::function<void(const float*)>)>& add);

template <>
struct FieldCodec<CallbackList<>> {
    static void Read(const Node& n, CallbackList<>& v, LoadContext& ctx) {
        ReadCalls(n, ctx, false,
                  [&v](const std::function<void(const float*)>& call) { v.Add([call] { call(nullptr); }); });
    }
};
template <>
struct FieldCodec<CallbackList<float>> {
    static void Read(const Node& n, CallbackList<float>& v, LoadContext& ctx) {
        ReadCalls(n, ctx, true,
                  [&v](const std::function<void(const float*)>& call) { v.Add([call](float f) { call(&f); }); });
    }
};

}  // namespace engine
