/*
 * Formats each line once, prints it if its level is high enough, and hands it to the registered
 * listeners. One mutex guards the listener list, the printed level and the logger.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Log::Listener*> listeners;
    Log::Level printed = Log::Level::Info;
    // The "_st" sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_st>()};

    State() { logger.set_pattern("%T.%e %^%l%$ %v"); }
};

// Built on first use, so logging also works while other static objects are being constructed.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Log::SetPrintedLevel(Level level) {
    const std::lock_guard lock(Shared().mutex);
    Shared().printed = level;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    const std::string line = fmt::vformat(format, args);
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // Silent ranks above the three levels that get written, so setting it prints nothing.
    if (level >= state.printed) {
        state.logger.log(levels[static_cast<int>(level)], line);
    }
    for (Listener* listener : state.listeners) {
        listener->_callback(level, line);
    }
}

Log::Listener::Listener(std::function<void(Level, std::string_view)> callback)
    : _callback(std::move(callback)) {
    const std::lock_guard lock(Shared().mutex);
    Shared().listeners.push_back(this);
}

Log::Listener::~Listener() {
    // Waits for a callback running on another thread to finish before the listener goes away.
    const std::lock_guard lock(Shared().mutex);
    std::erase(Shared().listeners, this);
}

}  // namespace engine
