/*
 * Runs the map server until a signal ends it, or changes one entry of the recommended list and
 * exits. Both ways work from a single Settings value, filled first with defaults and then by the
 * parser. A standard exception from either becomes one line on standard error and a failing exit
 * code.
 */
#include <charconv>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "app/command_line.h"
#include "server/server.h"

namespace {

void SetAddress(server::Settings& settings, std::string_view address) {
    const auto colon = address.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the scan starts at the first character; the test
    // below then refuses the address whatever was read.
    const auto [end, error] = std::from_chars(address.begin() + (colon + 1), address.end(), settings.port);
    if (colon == std::string_view::npos || colon == 0 || error != std::errc() || end != address.end()) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT, such as 127.0.0.1:8080");
    }
    const auto host = address.substr(0, colon);
    // Splitting at the last colon leaves an IPv6 host whole: "[::1]:8080" gives "[::1]", which is
    // stored as "::1" without its brackets.
    settings.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

/// Every connection takes a descriptor, and the usual limit is only 1,024.
void AllowManyConnections() {
    // A process may raise its soft limit up to the hard one without privileges. Failure is
    // ignored, and the server then runs with the limit it has.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ServeUntilSignalled(const server::Settings& settings) {
    // Blocked before any thread starts, so that all inherit the mask and only the wait below sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    AllowManyConnections();
    const server::Server running(settings);
    // The flush lets a program that reads this through a pipe learn the address before the wait
    // begins.
    std::cout << "Listening on " << running.Url() << std::endl;
    int received = 0;
    // A signal that came during the start is still pending, so it ends the wait at once. `running`
    // is destroyed on return.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view defaultAddress = "127.0.0.1:8080";
    server::Settings settings{.dataFolder = "server-data"};
    // The default passes through the same parser as --listen; default_str below only feeds the
    // help text.
    SetAddress(settings, defaultAddress);
    std::string mapName;
    bool withdraw = false;

    CLI::App app("Serves Clearwell's shared maps, accounts and cloud saves.");
    // Lets the main options also stand after the subcommand, as in "recommend NAME --data DIR".
    app.fallthrough();
    app.add_option_function<std::string>(
           "--listen", [&settings](const std::string& text) { SetAddress(settings, text); },
           "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->default_str(std::string(defaultAddress));
    app.add_option("--data", settings.dataFolder, "The folder of the SQLite database")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--database", settings.database, "A postgresql:// address to use in place of SQLite")
        ->type_name("URL")
        ->envname("CLEARWELL_DATABASE");
    auto* clientToken =
        app.add_option("--client-token", settings.clientToken, "Answer only games that send it")
            ->type_name("TOKEN")
            ->envname("CLEARWELL_CLIENT_TOKEN");
    app.add_option("--app-id", settings.appId, "The application id that games send with the client token")
        ->type_name("ID")
        ->needs(clientToken);
    auto* recommend = app.add_subcommand("recommend", "Put a map on the recommended list, then exit");
    recommend->add_option("name", mapName, "The map's name")->required();
    recommend->add_flag("--withdraw", withdraw, "Take it off the list instead");
    ReportFaultsOnOneLine(app);
    CLI11_PARSE(app, argc, argv);

    try {
        // A subcommand converts to true once it was given on the command line.
        if (!*recommend) {
            ServeUntilSignalled(settings);
        } else if (!server::Recommend(settings, mapName, !withdraw)) {
            throw std::runtime_error("no map is named " + mapName);
        }
    } catch (const std::exception& error) {
        std::cerr << "clearwell-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
