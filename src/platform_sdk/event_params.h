#pragma once
// The parameters of an analytics event: keys with int or string values, kept in the order they were
// added, which is the order the platform receives them in. Other value kinds may be carried (the hand-over
// skips them), and so may a missing value, which the hand-over refuses.
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform_sdk {

class ParamValue {
public:
    /// A missing value.
    ParamValue() = default;
    ParamValue(std::nullptr_t) {}
    ParamValue(int i) : v_(i) {}
    ParamValue(std::string s) : v_(std::move(s)) {}
    ParamValue(const char* s) : v_(std::string(s)) {}
    ParamValue(double d) : v_(d) {}
    ParamValue(float f) : v_(static_cast<double>(f)) {}
    ParamValue(bool b) : v_(b) {}

    bool missing() const { return std::holds_alternative<std::monostate>(v_); }
    const int* AsInt() const { return std::get_if<int>(&v_); }
    const std::string* AsString() const { return std::get_if<std::string>(&v_); }

    friend bool operator==(const ParamValue&, const ParamValue&) = default;

private:
    std::variant<std::monostate, int, std::string, double, bool> v_;
};

using EventParams = std::vector<std::pair<std::string, ParamValue>>;

}  // namespace platform_sdk
