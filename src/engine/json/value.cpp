#include "engine/json/value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace engine::json {

// ---- Object

Object::Object(std::initializer_list<Member> members) {
    for (const Member& m : members) Set(m.first, m.second);
}

const Value* Object::Find(std::string_view key) const {
    for (const Member& m : members_) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

Value* Object::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Object::Set(std::string_view key, Value value) {
    if (Value* v = Find(key)) return *v = std::move(value);
    return members_.emplace_back(std::string(key), std::move(value)).second;
}

bool Object::Erase(std::string_view key) {
    return std::erase_if(members_, [&](const Member& m) { return m.first == key; }) > 0;
}

std::size_t Object::size() const {
    return members_.size();
}
bool Object::empty() const {
    return members_.empty();
}
std::vector<Object::Member>::const_iterator Object::begin() const {
    return members_.begin();
}
std::vector<Object::Member>::const_iterator Object::end() const {
    return members_.end();
}
bool Object::operator==(const Object& other) const {
    return members_ == other.members_;
}

// ---- Value

namespace {

std::string WithArticle(Value::Kind kind) {
    const bool vowel = kind == Value::Kind::Integer || kind == Value::Kind::Array || kind == Value::Kind::Object;
    return (vowel ? "an " : "a ") + std::string(KindName(kind));
}

[[noreturn]] void WrongKind(Value::Kind wanted, Value::Kind found) {
    throw ContentError("expected " + WithArticle(wanted) + ", found " + WithArticle(found));
}

}  // namespace

Value::Value(float f) {
    // The float's shortest text read back as a double: printing that double gives the same short text.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = f;
    if (std::isfinite(f)) std::from_chars(buf, end, d);
    data_ = d;
}

const char* KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return "bool";
        case Value::Kind::Integer:
            return "integer";
        case Value::Kind::Number:
            return "number";
        case Value::Kind::String:
            return "string";
        case Value::Kind::Array:
            return "array";
        case Value::Kind::Object:
            return "object";
    }
    return "?";
}

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&data_)) return *b;
    WrongKind(Kind::Bool, kind());
}

std::int64_t Value::AsInteger() const {
    if (auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    if (auto* d = std::get_if<double>(&data_)) {
        // 2^63 is exactly representable; anything at or above it is out of range.
        if (std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
            return static_cast<std::int64_t>(*d);
        }
        throw ContentError("expected an integer, found the number " + Dump(*this));
    }
    WrongKind(Kind::Integer, kind());
}

double Value::AsNumber() const {
    if (auto* d = std::get_if<double>(&data_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    WrongKind(Kind::Number, kind());
}

const std::string& Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&data_)) return *s;
    WrongKind(Kind::String, kind());
}

const Array& Value::AsArray() const {
    if (auto* a = std::get_if<Array>(&data_)) return *a;
    WrongKind(Kind::Array, kind());
}

Array& Value::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Object& Value::AsObject() const {
    if (auto* o = std::get_if<Object>(&data_)) return *o;
    WrongKind(Kind::Object, kind());
}

Object& Value::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Value* Value::Find(std::string_view key) const {
    auto* o = std::get_if<Object>(&data_);
    return o ? o->Find(key) : nullptr;
}

// ---- Parse and Dump

namespace {

// Builds our Value straight from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    static constexpr std::size_t kMaxDepth = 256;

    explicit Builder(std::string_view text) : text_(text) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool b) override { return Put(b); }
    bool number_integer(number_integer_t i) override { return Put(static_cast<std::int64_t>(i)); }
    bool number_unsigned(number_unsigned_t u) override { return Put(static_cast<std::uint64_t>(u)); }
    bool number_float(number_float_t d, const string_t&) override { return Put(static_cast<double>(d)); }
    bool string(string_t& s) override { return Put(std::move(s)); }
    bool binary(binary_t&) override { return Put(nullptr); }
    bool start_object(std::size_t) override { return Open(Object{}); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        Fail(position, ex.what());
        return false;
    }

    Value Take() { return std::move(root_); }

private:
    Value* Put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Value& top = *stack_.back();
        if (top.kind() == Value::Kind::Array) return &top.AsArray().emplace_back(std::move(v));
        return &top.AsObject().Set(key_, std::move(v));
    }
    bool Open(Value v) {
        if (stack_.size() >= kMaxDepth) {
            throw ContentError("JSON nests deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        stack_.push_back(Put(std::move(v)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    [[noreturn]] void Fail(std::size_t position, const char* what) {
        // The parser counts bytes from 1 up to and including the offending one.
        const std::size_t at = std::min(position > 0 ? position - 1 : 0, text_.size());
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        std::string reason = what;
        // Drop the library's own prefix ("[json.exception.parse_error.101] parse error at line 1, column 2: ").
        if (auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        throw ContentError("JSON line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) +
                           ": " + reason);
    }

    std::string_view text_;
    Value root_;
    std::vector<Value*> stack_;
    std::string key_;
};

nlohmann::ordered_json ToLibrary(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return v.AsBool();
        case Value::Kind::Integer:
            return v.AsInteger();
        case Value::Kind::Number:
            return v.AsNumber();
        case Value::Kind::String:
            return v.AsString();
        case Value::Kind::Array: {
            auto out = nlohmann::ordered_json::array();
            for (const Value& e : v.AsArray()) out.push_back(ToLibrary(e));
            return out;
        }
        case Value::Kind::Object: {
            auto out = nlohmann::ordered_json::object();
            for (const auto& [k, e] : v.AsObject()) out[k] = ToLibrary(e);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

Value Parse(std::string_view text) {
    Builder builder(text);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

std::string Dump(const Value& value) {
    // Writing never fails on text that is not UTF-8: bad bytes become U+FFFD, as a save must still be written.
    return ToLibrary(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
