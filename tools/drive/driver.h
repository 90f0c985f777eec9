#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include "drive/target.h"
#include "drive/words.h"
#include "engine/core/log.h"

namespace drive {

/// A line of a script has failed. The message gives its number, what was wanted and what was found.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs scripts (docs/driver.md) against whichever engine is running. It holds nothing of a run, so it can
/// outlast one.
class Driver {
public:
    static constexpr double frameTime = 1.0 / 60;
    /// Frames that pass after every `until`: the slow hand of a person.
    int lag = 0;

    using Command = std::function<void(Driver&, Words&)>;

    /// `frame` lets `frameTime` pass; `print` takes one line of output.
    Driver(std::function<void()> frame, std::function<void(std::string_view)> print);

    /// Throws ScriptError at the first line that fails, or during which a component lets out an exception.
    void Run(std::string_view script);
    void Define(std::string name, Command command);

    void Frames(int count);
    void Print(std::string_view line) const { _print(line); }
    /// Prints these targets now, and then every tenth of a second.
    void Trace(std::vector<Target> targets);
    /// Whether a line logged since the last call contains the text.
    [[nodiscard]] bool Logged(std::string_view text);

private:
    void RunLine(std::string_view line);
    void RequireNoFailure() const;
    void PrintTrace() const;

    std::function<void()> _frame;
    std::function<void(std::string_view)> _print;
    std::map<std::string, Command> _commands;
    int _earlierFailures = 0;
    std::vector<Target> _traced;
    int _tracedFrames = 0;
    std::mutex _logLock;
    std::vector<std::string> _log;
    engine::Log::Listener _listener;
};

}  // namespace drive
