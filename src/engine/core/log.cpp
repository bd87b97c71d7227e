/*
 * Sends log lines to a standard error logger and an optional file logger, and keeps error texts
 * until TakeErrors collects them. The functions share one State and hold its mutex while they use
 * it, so lines from several threads do not mix with a change of file.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> errors;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("findling");
    std::shared_ptr<spdlog::logger> file;
    Level lowest = Level::Info;
    bool quiet = false;
};

// Built on first use, so logging also works during static initialisation; the language makes that
// first construction thread-safe.
State& TheState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    // Errors are stored before the level and quiet checks, so a quiet run can still report them.
    if (level == Level::Error) {
        // Bounded, so that a fault repeated every frame cannot eat the memory.
        if (s.errors.size() < 1000) s.errors.emplace_back(text);
    }
    // Relies on Level being declared from least to most severe.
    if (level < s.lowest) return;
    // The text goes in as an argument, not as the format, so braces in it print unchanged.
    if (!s.quiet) s.console->log(ToSpd(level), "{}", text);
    if (s.file) s.file->log(ToSpd(level), "{}", text);
}

std::vector<std::string> TakeErrors() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.errors, {});
}

void SetFile(const std::string& path) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    // spdlog's registry holds its own reference and refuses a second logger of the same name, so
    // the old one must be dropped before another is made.
    spdlog::drop("findling-file");
    if (!path.empty()) {
        s.file = spdlog::basic_logger_mt("findling-file", path);
        s.file->set_level(spdlog::level::trace);
        // Warnings and errors are flushed at once; lower lines may wait in the buffer.
        s.file->flush_on(spdlog::level::warn);
    }
}

void SetQuiet(bool quiet) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace engine::log
