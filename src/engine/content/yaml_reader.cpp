/*
 * Turns YAML text into a tree of Nodes, each stamped with the caller's name for the file and a
 * line counted from 1. ReadYamlFile loads the bytes and passes them to ParseYaml, which lets
 * yaml-cpp parse them and then walks the result recursively through Convert. An unreadable file,
 * bad syntax and a repeated key all surface as ContentError.
 */
#include "engine/content/yaml_reader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace engine::content {
namespace {

Node Convert(const YAML::Node& y, const std::string& file) {
    // yaml-cpp counts lines from 0 and gives -1 where it has no position; 0 here means unknown,
    // and Node::where() then leaves the line out.
    int line = y.Mark().line >= 0 ? y.Mark().line + 1 : 0;
    switch (y.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            // A bare `key:` becomes an empty scalar, not a Null node, so text() gives an empty
            // string while AsInt() and AsFloat() fail on it.
            return Node::Scalar("", file, line);
        case YAML::NodeType::Scalar:
            return Node::Scalar(y.Scalar(), file, line);
        case YAML::NodeType::Sequence: {
            Node list = Node::List(file, line);
            for (const auto& item : y) list.Push(Convert(item, file));
            return list;
        }
        case YAML::NodeType::Map: {
            Node map = Node::Map(file, line);
            for (const auto& kv : y) {
                std::string key = kv.first.Scalar();
                // Set would silently replace the first value, so the check must come before it.
                if (map.Find(key)) {
                    int kl = kv.first.Mark().line + 1;
                    throw ContentError(fmt::format("{}:{}: '{}' appears twice", file, kl, key));
                }
                map.Set(key, Convert(kv.second, file));
            }
            return map;
        }
    }
    return {};
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), file);
    } catch (const YAML::Exception& e) {
        throw ContentError(file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
}

Node ReadYamlFile(const std::string& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(displayName + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseYaml(ss.str(), displayName);
}

}  // namespace engine::content
