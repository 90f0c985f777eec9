#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

/// Tells the services where their server is, from the settings file and the command line.
class OnlineOptions {
public:
    /// The parsed options land in this object.
    void AddOptions(CLI::App& options);
    /// Fills the settings of the run that has just begun, and offers it a server inside this process.
    /// Throws DataError for a faulty settings file or option.
    void Apply() const;

private:
    std::vector<std::string> _overrides;
};
