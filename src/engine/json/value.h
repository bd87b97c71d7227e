#pragma once
// Our JSON value: null, bool, integer, number, string, array and object. Objects keep their members in
// the order they were added, so that written files read in a stable, declared order.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::json {

class Value;
using Array = std::vector<Value>;

/// Members in insertion order; keys are unique (setting an existing key replaces its value in place).
/// Lookup is linear, which suits the small records saves are made of.
class Object {
public:
    using Member = std::pair<std::string, Value>;

    Object() = default;
    Object(std::initializer_list<Member> members);

    /// The value under key, or null when there is none.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    Value& Set(std::string_view key, Value value);
    /// Returns whether the key was there.
    bool Erase(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;

    /// Equal when the same members appear in the same order.
    bool operator==(const Object& other) const;

private:
    std::vector<Member> members_;
};

class Value {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    /// Integers are kept as int64; an unsigned value above its range becomes a number.
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) Value(I i) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            if (i > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                data_ = static_cast<double>(i);
                return;
            }
        }
        data_ = static_cast<std::int64_t>(i);
    }
    Value(double d) : data_(d) {}
    /// Stored as the double that prints like the float's own shortest form: 0.1f is written "0.1".
    Value(float f);
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Object o) : data_(std::move(o)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    /// Readers throw ContentError ("expected a string, found an integer") on another kind.
    bool AsBool() const;
    /// Also accepts a number that is a whole value within range (3.0 reads as 3).
    std::int64_t AsInteger() const;
    /// Also accepts an integer.
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member under key when this is an object that has it, else null.
    const Value* Find(std::string_view key) const;

    /// Same kind and same content; an integer never equals a number.
    bool operator==(const Value& other) const { return data_ == other.data_; }

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> data_;
};

/// "null", "bool", "integer", ... for messages.
const char* KindName(Value::Kind kind);

/// Parses one JSON document (RFC 8259; surrounding whitespace allowed). Throws ContentError naming the
/// line and column of the fault.
Value Parse(std::string_view text);

/// Compact text: no spaces or newlines, UTF-8 kept as is, numbers in shortest round-trip form with a
/// whole number still written as a number ("1.0"); infinities and NaN, which JSON lacks, are written null.
std::string Dump(const Value& value);

}  // namespace engine::json
