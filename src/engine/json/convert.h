#pragma once
// Typed conversion between C++ values and JSON. Supported: bool, integers, enums (as their number),
// float and double, std::string, std::vector, std::set, std::map<std::string, T>, std::optional, DateTime,
// Value itself, and records that describe their members once:
//
//   struct FGStatus {
//       std::string name;
//       bool isFind = false;
//       static void DescribeJson(engine::json::Fields<FGStatus>& f) {
//           f("name", &FGStatus::name)("isFind", &FGStatus::isFind);
//       }
//   };
//
// A record is written as an object with its members in the order described; reading keeps the default
// of a member that is missing and ignores members it does not know. Other types plug in by
// specialising Codec<T> with `static Value Write(const T&)` and `static void Read(const Value&, T&)`.
//
// Reading throws ContentError on a value of the wrong kind or out of range, naming the member path
// ("levels: [2]: isFind: expected a bool, found a string").
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/json/date_time.h"
#include "engine/json/value.h"

namespace engine::json {

template <class T>
struct Codec;

template <class T>
Value ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// T must be default-constructible; a record starts from its defaults.
template <class T>
T FromJson(const Value& value) {
    T out{};
    Codec<T>::Read(value, out);
    return out;
}

/// Compact JSON text of value (see Dump).
template <class T>
std::string ToText(const T& value) {
    return Dump(ToJson(value));
}

template <class T>
T FromText(std::string_view text) {
    return FromJson<T>(Parse(text));
}

namespace detail {
/// Runs read() and prefixes a ContentError it throws with where it happened.
template <class F>
void At(std::string_view where, F&& read) {
    try {
        read();
    } catch (const ContentError& e) {
        throw ContentError(std::string(where) + ": " + e.what());
    }
}
[[noreturn]] void OutOfRange(std::int64_t v, std::size_t bits, bool isSigned);
}  // namespace detail

/// The member list of a record, handed to T::DescribeJson. Each call names one member; the same
/// description serves writing and reading.
template <class T>
class Fields {
public:
    static Fields Writer(const T& source, Object& out) { return Fields(&source, &out, nullptr, nullptr); }
    static Fields Reader(T& target, const Object& in) { return Fields(nullptr, nullptr, &target, &in); }

    template <class M>
    Fields& operator()(std::string_view name, M T::*member) {
        if (out_) {
            out_->Set(name, ToJson(source_->*member));
        } else if (const Value* v = in_->Find(name)) {
            detail::At(name, [&] { Codec<M>::Read(*v, target_->*member); });
        }
        return *this;
    }

private:
    Fields(const T* s, Object* o, T* t, const Object* i) : source_(s), out_(o), target_(t), in_(i) {}
    const T* source_;
    Object* out_;
    T* target_;
    const Object* in_;
};

template <class T>
concept Record = requires(Fields<T>& f) {
    T::DescribeJson(f);
};

// ---- Codecs

template <>
struct Codec<Value> {
    static Value Write(const Value& v) { return v; }
    static void Read(const Value& v, Value& out) { out = v; }
};

template <>
struct Codec<bool> {
    static Value Write(bool b) { return b; }
    static void Read(const Value& v, bool& out) { out = v.AsBool(); }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Codec<I> {
    static Value Write(I i) { return Value(i); }
    static void Read(const Value& v, I& out) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            // Values above the int64 range arrive as numbers.
            if (v.kind() == Value::Kind::Number) {
                const double d = v.AsNumber();
                if (std::trunc(d) == d && d >= 9223372036854775808.0 && d < 18446744073709551616.0) {
                    out = static_cast<I>(d);
                    return;
                }
            }
        }
        const std::int64_t i = v.AsInteger();
        if (!std::in_range<I>(i)) detail::OutOfRange(i, sizeof(I) * 8, std::is_signed_v<I>);
        out = static_cast<I>(i);
    }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static Value Write(E e) { return Codec<U>::Write(static_cast<U>(e)); }
    static void Read(const Value& v, E& out) {
        U u{};
        Codec<U>::Read(v, u);
        out = static_cast<E>(u);
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct Codec<F> {
    static Value Write(F f) { return Value(f); }
    static void Read(const Value& v, F& out) { out = static_cast<F>(v.AsNumber()); }
};

template <>
struct Codec<std::string> {
    static Value Write(const std::string& s) { return s; }
    static void Read(const Value& v, std::string& out) { out = v.AsString(); }
};

template <>
struct Codec<DateTime> {
    static Value Write(const DateTime& t) { return FormatIso8601(t); }
    static void Read(const Value& v, DateTime& out) { out = ParseIso8601(v.AsString()); }
};

template <class T>
struct Codec<std::optional<T>> {
    /// An empty optional is written as null; null or a missing member reads as empty.
    static Value Write(const std::optional<T>& o) { return o ? ToJson(*o) : Value(); }
    static void Read(const Value& v, std::optional<T>& out) {
        if (v.IsNull()) {
            out.reset();
        } else {
            out = FromJson<T>(v);
        }
    }
};

namespace detail {
template <class C>
struct SequenceCodec {
    using T = typename C::value_type;
    static Value Write(const C& c) {
        Array a;
        a.reserve(c.size());
        for (const auto& e : c) a.push_back(ToJson(static_cast<const T&>(e)));
        return a;
    }
    static void Read(const Value& v, C& out) {
        out.clear();
        const Array& a = v.AsArray();
        for (std::size_t i = 0; i < a.size(); ++i) {
            At("[" + std::to_string(i) + "]", [&] { out.insert(out.end(), FromJson<T>(a[i])); });
        }
    }
};
}  // namespace detail

template <class T, class A>
struct Codec<std::vector<T, A>> : detail::SequenceCodec<std::vector<T, A>> {};

template <class T, class C, class A>
struct Codec<std::set<T, C, A>> : detail::SequenceCodec<std::set<T, C, A>> {};

template <class T, class C, class A>
struct Codec<std::map<std::string, T, C, A>> {
    static Value Write(const std::map<std::string, T, C, A>& m) {
        Object o;
        for (const auto& [k, e] : m) o.Set(k, ToJson(e));
        return o;
    }
    static void Read(const Value& v, std::map<std::string, T, C, A>& out) {
        out.clear();
        for (const auto& entry : v.AsObject()) {
            detail::At(entry.first, [&] { out.insert_or_assign(entry.first, FromJson<T>(entry.second)); });
        }
    }
};

template <Record T>
struct Codec<T> {
    static Value Write(const T& t) {
        Object o;
        auto f = Fields<T>::Writer(t, o);
        T::DescribeJson(f);
        return o;
    }
    static void Read(const Value& v, T& out) {
        auto f = Fields<T>::Reader(out, v.AsObject());
        T::DescribeJson(f);
    }
};

}  // namespace engine::json
