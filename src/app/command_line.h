#pragma once

#include <filesystem>

#include <CLI/CLI.hpp>

/// The name that a program's messages begin with: the file name of the command that started it.
inline std::string ProgramName(const std::string& command) {
    return std::filesystem::path(command).filename();
}

/// Makes a wrong option or value end the program with one line on standard error: what is wrong, and where to
/// read more, with the command as it was given, which may be a path or a script that starts the program. The
/// exit code stays that of the parser, which is never zero for a fault.
inline void ReportFaultsOnOneLine(CLI::App& options) {
    options.failure_message([](const CLI::App* app, const CLI::Error& error) {
        const std::string& command = app->get_name();
        return ProgramName(command) + ": " + error.what() + "; see " + command + " --help\n";
    });
}
