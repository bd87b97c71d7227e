#pragma once
// Logging for the whole program. Lines go to standard error (or a file the host picks); lines at error
// level are also kept so that a driver can report the errors of each step.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Returns the error lines written since the last call, and forgets them.
std::vector<std::string> TakeErrors();

/// Sends printed lines to this file as well as to standard error; an empty path stops it.
void SetFile(const std::string& path);

/// Prints nothing to standard error (tests and the playtest driver keep standard output clean).
void SetQuiet(bool quiet);

}  // namespace engine::log
