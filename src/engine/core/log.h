#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// Writes to standard error. Any thread may log.
class Log {
public:
    enum class Level { Info, Warning, Error, Silent };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Lines below this level are not printed; listeners still hear them.
    static void SetPrintedLevel(Level level);

    /// Hears every line for as long as it lives. The callback runs under the log's lock, and must not log.
    class Listener {
    public:
        explicit Listener(std::function<void(Level, std::string_view)> callback);
        Listener(const Listener&) = delete;
        ~Listener();

    private:
        friend Log;
        std::function<void(Level, std::string_view)> _callback;
    };

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
