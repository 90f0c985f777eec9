/*
 * Keeps the online options as NAME=VALUE texts while the command line is parsed, and lays them
 * over the loaded settings file when the run begins. Apply also registers a callback that can
 * start a server in this process.
 */
#include "app/online_options.h"

#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "server/server.h"
#include "services/connection.h"
#include "services/settings.h"

using namespace engine;

namespace {

// Held as a service, so that the server outlives the callback that starts it.
struct LocalServer {
    std::optional<server::Server> running;
};

}  // namespace

void OnlineOptions::AddOptions(CLI::App& options) {
    options
        .add_option_function<std::string>(
            "--server", [this](const std::string& url) { _overrides.push_back("serverUrl=" + url); },
            "The workshop's server; without one the game runs its own")
        ->type_name("URL");
    // With trigger_on_parse the callback runs at each occurrence, which lets the option repeat.
    // The callback of --server runs after the parsing, so its override comes behind these.
    options
        .add_option_function<std::string>(
            "--set",
            [this](const std::string& assignment) {
                // Tried on the defaults first, so that a wrong name or value is an option's fault.
                try {
                    services::Settings().Override(assignment);
                } catch (const DataError& error) {
                    throw CLI::ValidationError("--set", error.what());
                }
                _overrides.push_back(assignment);
            },
            "Overrides a setting of settings.json; may be repeated")
        ->type_name("NAME=VALUE")
        ->trigger_on_parse();
}

void OnlineOptions::Apply() const {
    auto& settings = Service<services::Settings>() = services::Settings::Load();
    // This has to follow the load, which replaces the settings as a whole.
    for (const std::string& assignment : _overrides) {
        settings.Override(assignment);
    }
    Service<services::Connection>().startLocalServer = [] {
        auto& local = Service<LocalServer>().running;
        return local.emplace(server::Settings{.dataFolder = Files::Resolve("Server")}).Url();
    };
}
