/*
 * Builds and reads the tree of scalars, lists and maps that content is parsed into. Values stay
 * text until an As function converts them, so a wrong form is found where it is used and reported
 * through Fail with the node's own file and line. Maps are vectors of pairs, which keeps authored
 * order and makes Find a linear scan.
 */
#include "engine/core/node.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/error.h"

namespace engine {

Node Node::Scalar(std::string text, std::string file, int line) {
    Node n;
    n.kind_ = Kind::Scalar;
    n.text_ = std::move(text);
    n.file_ = std::move(file);
    n.line_ = line;
    return n;
}

Node Node::List(std::string file, int line) {
    Node n;
    n.kind_ = Kind::List;
    n.file_ = std::move(file);
    n.line_ = line;
    return n;
}

Node Node::Map(std::string file, int line) {
    Node n;
    n.kind_ = Kind::Map;
    n.file_ = std::move(file);
    n.line_ = line;
    return n;
}

// Nodes built in code have no file and read as "<content>"; a line of 0 is unknown, so the file
// stands alone.
std::string Node::where() const {
    if (file_.empty()) return "<content>";
    return line_ > 0 ? file_ + ":" + std::to_string(line_) : file_;
}

void Node::Fail(const std::string& message) const {
    throw ContentError(where() + ": " + message);
}

const std::string& Node::text() const {
    if (kind_ != Kind::Scalar) Fail("expected a single value");
    return text_;
}

// Matching is exact and case-sensitive: "True" fails. No return follows Fail because it always
// throws.
bool Node::AsBool() const {
    const std::string& t = text();
    if (t == "true" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "no" || t == "off") return false;
    Fail("expected true or false, not '" + t + "'");
}

int Node::AsInt() const {
    const std::string& t = text();
    int v = 0;
    // from_chars accepts no leading space or plus sign and reports overflow in ec, while the end
    // check refuses leftovers: "12" passes, "12px" and "1.5" fail.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || end != t.data() + t.size()) Fail("expected a whole number, not '" + t + "'");
    return v;
}

float AsFloatText(const Node& n, const std::string& t) {
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    // For empty text strtof stops at the start, which is also the end, so the end check alone
    // would let it pass as 0.
    if (t.empty() || end != t.c_str() + t.size()) n.Fail("expected a number, not '" + t + "'");
    return v;
}

float Node::AsFloat() const {
    return AsFloatText(*this, text());
}

const std::vector<Node>& Node::items() const {
    if (kind_ != Kind::List) Fail("expected a list");
    return items_;
}

void Node::Push(Node n) {
    if (kind_ != Kind::List) Fail("expected a list");
    items_.push_back(std::move(n));
}

const std::vector<std::pair<std::string, Node>>& Node::members() const {
    if (kind_ != Kind::Map) Fail("expected a map of names to values");
    return members_;
}

// Returns null for a node that is not a map as well as for an absent key, so optional parts can be
// probed without checking the kind. The pointer aims into members_ and may dangle once Set adds a
// key or Erase removes one.
const Node* Node::Find(const std::string& key) const {
    if (kind_ != Kind::Map) return nullptr;
    for (const auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

// The complaint points at this node's line, since the absent child has none.
const Node& Node::At(const std::string& key) const {
    const Node* n = Find(key);
    if (!n) Fail("missing '" + key + "'");
    return *n;
}

// Keeps keys unique, which is why Find may stop at its first match. A replaced value keeps its
// place; a new key goes last.
void Node::Set(const std::string& key, Node n) {
    if (kind_ != Kind::Map) Fail("expected a map of names to values");
    for (auto& [k, v] : members_)
        if (k == key) {
            v = std::move(n);
            return;
        }
    members_.emplace_back(key, std::move(n));
}

// Does nothing when the key is absent or the node is not a map, whereas Set fails on the wrong
// kind.
void Node::Erase(const std::string& key) {
    std::erase_if(members_, [&](const auto& m) { return m.first == key; });
}

}  // namespace engine
