#pragma once
// Reads YAML text into authored Nodes that remember their file and line.
#include <string>

#include "engine/core/node.h"

namespace engine::content {

/// Parses YAML text; `file` names it in messages. Throws ContentError "file:line: ..." on bad YAML.
Node ParseYaml(const std::string& text, const std::string& file);

/// Reads and parses a file; a missing or unreadable file is a ContentError naming it.
Node ReadYamlFile(const std::string& path, const std::string& displayName);

}  // namespace engine::content
