/*
 * Runs a script line by line, looking up the first word of each in a table of commands that the
 * constructor fills. A command gets the driver back and lets time pass through `Frames`, which
 * checks for new failures after each frame. An exception that the engine has caught and counted
 * thus still stops the script at the line that was running.
 */
#include "drive/driver.h"

#include "drive/commands.h"
#include "engine/core/guard.h"

namespace drive {

using namespace engine;

namespace {

/// Two decimals are what a reader of a trace can use.
Value Rounded(Value value) {
    // Rounds nested arrays too; 1.236 becomes 1.24, and a value that is neither array nor number
    // stays as it is.
    if (value.IsArray()) {
        std::ranges::transform(value.AsArray(), value.AsArray().begin(), Rounded);
    }
    return value.IsNumber() ? Value(std::round(value.AsNumber() * 100) / 100) : value;
}

}  // namespace

Driver::Driver(std::function<void()> frame, std::function<void(std::string_view)> print)
    : _frame(std::move(frame)),
      _print(std::move(print)),
      _listener([this](Log::Level, std::string_view line) {
          // A line may be logged from another thread while `Logged` empties the list.
          const std::lock_guard lock(_logLock);
          _log.emplace_back(line);
      }) {
    DefineSceneCommands(*this);
    DefineInputCommands(*this);
    DefineMonkeyCommand(*this);
    DefineReportCommands(*this);
}

void Driver::Run(std::string_view script) {
    // Failures from before this script are not held against it.
    _earlierFailures = Service<Failures>().count;
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The last line may have no line break, and then size + 1 would go past the end.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("line {}: {}\n  {}", number,
                                          line.substr(line.find_first_not_of(" \t")), error.what()));
        }
    }
}

void Driver::Define(std::string name, Command command) {
    _commands[std::move(name)] = std::move(command);
}

void Driver::Frames(int count) {
    constexpr int framesPerTrace = 6;
    for (int i = 0; i < count; ++i) {
        _frame();
        RequireNoFailure();
        // Six frames of 1/60 s make a tenth of a second. The count carries on between calls, so 4
        // frames and then 2 print one trace.
        if (++_tracedFrames % framesPerTrace == 0) {
            PrintTrace();
        }
    }
}

void Driver::Trace(std::vector<Target> targets) {
    _traced = std::move(targets);
    _tracedFrames = 0;
    PrintTrace();
}

bool Driver::Logged(std::string_view text) {
    const std::lock_guard lock(_logLock);
    // Takes out all the lines, whether or not one matches, so a second call does not see them
    // again.
    return std::ranges::any_of(std::exchange(_log, {}),
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

void Driver::RunLine(std::string_view line) {
    Words words(line);
    if (words.IsDone()) {
        return;
    }
    const std::string name = words.Word("a command");
    const auto command = _commands.find(name);
    if (command == _commands.end()) {
        throw DataError(fmt::format("there is no command \"{}\"", name));
    }
    command->second(*this, words);
    // Surplus words are found only after the command has run, since each command takes as many as
    // it needs.
    words.RequireDone();
    // Also catches a failure in a command that lets no frame pass.
    RequireNoFailure();
}

void Driver::RequireNoFailure() const {
    if (const Failures& failures = Service<Failures>(); failures.count > _earlierFailures) {
        throw std::runtime_error("exception: " + failures.last);
    }
}

void Driver::PrintTrace() const {
    if (_traced.empty()) {
        return;
    }
    std::string line = fmt::format("{:.1f}", _tracedFrames * frameTime);
    for (const Target& target : _traced) {
        // A target that cannot be read shows its error in brackets, and the trace goes on with the
        // others.
        try {
            line += "  " + Rounded(target.Get()).Dump();
        } catch (const DataError& error) {
            line += fmt::format("  ({})", error.what());
        }
    }
    Print(line);
}

}  // namespace drive
