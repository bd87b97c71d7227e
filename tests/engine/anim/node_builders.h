#pragma once
// Authored data for tests, without a parser: S("x"), L({...}), M({{"key", node}}).
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/node.h"

namespace engine::testing_nodes {

inline Node S(const std::string& t) {
    return Node::Scalar(t, "test.yaml", 1);
}
inline Node L(std::initializer_list<Node> items) {
    Node n = Node::List("test.yaml", 1);
    for (const auto& i : items) n.Push(i);
    return n;
}
inline Node M(std::initializer_list<std::pair<std::string, Node>> members) {
    Node n = Node::Map("test.yaml", 1);
    for (const auto& [k, v] : members) n.Set(k, v);
    return n;
}

}  // namespace engine::testing_nodes
