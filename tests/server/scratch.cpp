/*
 * Supplies tests with folders, databases and threads that leave nothing behind. Each
 * `ScratchDatabase` has a folder of its own; for PostgreSQL it also gets a new database in one
 * cluster, which the process starts on first need and shares between tests. The cluster is set up
 * by `initdb`, run as a child process, and reached through a socket in its folder.
 */
#include "scratch.h"

#include <csignal>
#include <latch>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "child_process.h"
#include "server/db/postgres_connection.h"

namespace {

namespace fs = std::filesystem;

fs::path PostgresPrograms() {
    // With the error code, a missing folder gives an empty loop instead of an exception, so the
    // message below is what the reader sees.
    std::error_code missing;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", missing)) {
        if (fs::exists(version.path() / "bin/initdb")) {
            return version.path() / "bin";
        }
    }
    throw std::runtime_error("PostgreSQL is not installed; ./run test installs it");
}

/// Listens only on a socket in its own folder, so that any number can run at once.
class Cluster {
public:
    Cluster() {
        // PostgreSQL will not run as root.
        const passwd* user = geteuid() == 0 ? getpwnam("nobody") : nullptr;
        const fs::path programs = PostgresPrograms();
        const std::string folder = _folder.path;
        // `mkdtemp` gives the folder to the current user alone, so under root it must change hands
        // before `initdb` runs as `nobody`.
        if ((user && chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) ||
            ChildProcess({programs / "initdb", "-D", folder, "-U", "tester", "-A", "trust", "-E", "UTF8",
                          "--no-locale", "--no-sync"},
                         SIGKILL, user)
                    .Finish() != 0) {
            throw std::runtime_error("initdb failed");
        }
        _process.emplace(std::vector<std::string>{programs / "postgres", "-D", folder, "-k", folder, "-h", "",
                                                  "-F", "--log_min_messages=panic"},
                         SIGQUIT, user);
        // The socket appears some time after the process starts. 600 pauses of 100 ms allow about
        // a minute, after which the last error goes out.
        for (int triesLeft = 600; !_admin; --triesLeft) {
            try {
                _admin = server::ConnectToPostgres(Address("postgres"));
            } catch (const std::runtime_error&) {
                if (triesLeft == 0) {
                    throw;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }

    std::string CreateDatabase() {
        const auto name = fmt::format("test{}", ++_databases);
        _admin->Run("CREATE DATABASE " + name);
        return Address(name);
    }

private:
    std::string Address(const std::string& database) const {
        return fmt::format("postgresql:///{}?host={}&user=tester", database, _folder.path.string());
    }

    // Members end in reverse order: the connection, then the process, then the folder that both
    // use.
    ScratchFolder _folder;
    std::optional<ChildProcess> _process;
    std::unique_ptr<server::Connection> _admin;
    int _databases = 0;
};

}  // namespace

ScratchFolder::ScratchFolder() {
    // Not the user's own temporary folder: the cluster's user must reach it, by a path short enough for a
    // socket.
    std::string name = "/tmp/clearwell-server-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    path = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so what cannot be removed stays.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "Sqlite" : "Postgres");
}

ScratchDatabase::ScratchDatabase(Backend backend) : settings{.dataFolder = folder.path / "data"} {
    if (backend == Backend::Postgres) {
        static Cluster cluster;
        settings.database = cluster.CreateDatabase();
    }
}

void Together(int count, const std::function<void(int)>& work) {
    // The last thread to arrive releases them all. `threads` is destroyed before `ready` and joins
    // each thread, so `work` and what it refers to stay valid until all are done.
    std::latch ready(count);
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            work(index);
        });
    }
}
