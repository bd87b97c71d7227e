#pragma once
// The engine's exceptions. Each names what went wrong so that a log line alone explains it.
#include <stdexcept>
#include <string>

namespace engine {

/// A fault in how the engine was used (an empty reference, a wrong type, a call at the wrong time).
class UsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Authored content that cannot be used; the message names the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file or device that failed underneath us.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
