/*
 * Runs the server program as real child processes and checks what shows only between processes:
 * shared counts, a kill in mid-upload, lost database connections, operator commands, exit codes
 * and access by token. Each test makes a `ScratchDatabase`, passes its settings to the processes,
 * and reads a process's address before it sends requests. The scratch database is declared before
 * them, so it outlives them and its folder is removed last.
 */
#include <csignal>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "child_process.h"
#include "client.h"
#include "scratch.h"
#include "server/db/database.h"

namespace server {
namespace {

using Words = std::vector<std::string>;

ChildProcess Start(const Settings& settings, const Words& more) {
    // `settings.database` is filled only for PostgreSQL. With SQLite it stays empty, so the
    // program gets the data folder alone.
    Words command{SERVER_PROGRAM, "--data", settings.dataFolder};
    if (!settings.database.empty()) {
        command.insert(command.end(), {"--database", settings.database});
    }
    command.insert(command.end(), more.begin(), more.end());
    return {command, SIGKILL};
}

/// A real `clearwell-server` on a free port.
struct ServerProcess {
    // Port 0 lets the system choose, so the address is known only once `Connect` has read it.
    // `options` replace the default whole: a caller that passes its own must repeat `--listen`.
    explicit ServerProcess(const Settings& settings, const Words& options = {"--listen", "127.0.0.1:0"})
        : process(Start(settings, options)) {}

    /// Waits until it listens.
    Client Connect() { return {process.ReadUrl()}; }

    ChildProcess process;
};

TEST(Processes, AThousandLikesThroughTwoServersCountAThousand) {
    const ScratchDatabase scratch(Backend::Postgres);
    ServerProcess first(scratch.settings);
    ServerProcess second(scratch.settings);
    const Client clients[] = {first.Connect(), second.Connect()};

    // The account is made through the first server and used through the second, so the login must
    // hold on both. The icon then goes the other way.
    Client author = clients[0].Registered("author");
    author.url = clients[1].url;
    const auto map = author.Upload("Shared").Json();
    EXPECT_EQ(map["creator"], "author");
    EXPECT_EQ(clients[0].Get(map["iconUrl"]).body, jpeg);

    const auto path = fmt::format("/maps/{}/likes", std::string(map["objectId"]));
    // Fifty threads go to each server, and 100 threads with 10 likes each make 1000. A count that
    // was read, raised and written back in separate steps would lose some and end lower.
    Together(100, [&](int index) {
        for (int like = 0; like < 10; ++like) {
            EXPECT_EQ(clients[index % 2].Send("POST", path).status, 200);
        }
    });
    EXPECT_EQ(clients[0].Maps()[0]["likeCount"], 1000);
}

TEST(Processes, EveryAcknowledgedUploadSurvivesAKillAndNoneIsHalfThere) {
    // Contents follow from the name, so they can be worked out again after the restart, and a
    // swapped or shortened file shows.
    const auto contentsOf = [](const std::string& name) { return name + std::string(50'000, 'm'); };
    for (Backend backend : {Backend::Sqlite, Backend::Postgres}) {
        SCOPED_TRACE(testing::PrintToString(backend));
        const ScratchDatabase scratch(backend);
        ServerProcess doomed(scratch.settings);
        Client client = doomed.Connect();
        std::mutex mutex;
        std::set<std::string> acknowledged;
        Together(8, [&](int thread) {
            // The loop has no limit of its own: a thread leaves at its first failed upload, which
            // the kill brings about.
            for (int number = 0;; ++number) {
                const auto name = fmt::format("{}-{}", thread, number);
                if (client.Upload(name, contentsOf(name)).status != 201) {
                    return;
                }
                const std::scoped_lock lock(mutex);
                acknowledged.insert(name);
                // Names are unique and the set grows under the lock, so it passes 40 once and the
                // kill is sent once. Other threads may still add an upload whose answer had
                // already come, hence at least 40 below.
                if (acknowledged.size() == 40) {
                    doomed.process.Finish(SIGKILL);
                }
            }
        });
        ASSERT_GE(acknowledged.size(), 40);

        ServerProcess restarted(scratch.settings);
        client = restarted.Connect();
        // An upload may be stored although its answer was lost, so an unknown name is fine here,
        // but its files must be whole. Names left in the set were acknowledged and then lost.
        for (const auto& map : client.Maps()) {
            acknowledged.erase(std::string(map["name"]));
            EXPECT_TRUE(client.Get(map["fileUrl"]).body == contentsOf(map["name"])) << map;
            EXPECT_EQ(client.Get(map["iconUrl"]).body, jpeg);
        }
        EXPECT_THAT(acknowledged, testing::IsEmpty());
    }
}

TEST(Processes, ReconnectsWhenTheDatabaseDropsIt) {
    const ScratchDatabase scratch(Backend::Postgres);
    ServerProcess server(scratch.settings);
    const Client client = server.Connect();
    Database database(scratch.settings);
    // Ends the other connections to this database and waits up to 9000 ms for each, so that the
    // upload cannot slip through on one that is still closing.
    database.Run(
        "SELECT pg_terminate_backend(pid, 9000) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    EXPECT_EQ(client.Upload("After").Outcome(), "201");

    database.Run("DROP TABLE schema_version");
    EXPECT_EQ(client.Get("/health").Outcome(), "503 unavailable");
}

TEST(Processes, TheOperatorRecommendsBesideARunningServer) {
    const ScratchDatabase scratch(Backend::Sqlite);
    ServerProcess server(scratch.settings);
    const Client client = server.Connect();
    // The name is 冰, percent-encoded as UTF-8. No map is called 水, so the first command exits with
    // 1.
    client.Upload("%E5%86%B0");
    EXPECT_EQ(Start(scratch.settings, {"recommend", "水"}).Finish(), 1);
    EXPECT_EQ(Start(scratch.settings, {"recommend", "冰"}).Finish(), 0);
    EXPECT_EQ(client.Maps("recommend=true").size(), 1);
    EXPECT_EQ(Start(scratch.settings, {"recommend", "冰", "--withdraw"}).Finish(), 0);
    EXPECT_EQ(client.Maps("recommend=true").size(), 0);

    const auto takenAddress = client.url.substr(std::string_view("http://").size());
    EXPECT_EQ(Start(scratch.settings, {"--listen", takenAddress}).Finish(), 1);
    // The first address has no host, and the second has a port one above the largest, 65535.
    for (const auto& address : Words{"8080", "127.0.0.1:65536"}) {
        EXPECT_NE(Start(scratch.settings, {"--listen", address}).Finish(), 0) << address;
    }
    EXPECT_EQ(server.process.Finish(SIGTERM), 0);
}

TEST(Processes, AClientTokenGuardsAllButThePublicPages) {
    const ScratchDatabase scratch(Backend::Sqlite);
    ServerProcess server(scratch.settings,
                         {"--listen", "127.0.0.1:0", "--app-id", "game", "--client-token", "key"});
    Client client = server.Connect();
    EXPECT_EQ(client.Get("/health").Outcome(), "200");
    const std::string privacy = client.Get("/legal/pub-term").body;
    EXPECT_THAT(privacy, testing::HasSubstr("<h1>澄渊隐私政策"));
    EXPECT_THAT(privacy, testing::HasSubstr(R"(<section lang="ja"><h1>澄淵 プライバシーポリシー)"));
    EXPECT_THAT(client.Get("/legal/pub-term-user").body,
                testing::HasSubstr(R"(<section lang="zh-Hant"><h1>澄淵使用者條款)"));

    // The wrong token differs from the right one in its last letter only, and the right token
    // fails beside another app id: both headers must match in full.
    const std::pair<Words, std::string> cases[] = {
        {{}, "403 unknown_client"},
        {{"X-App-Id: game", "X-Client-Token: kez"}, "403 unknown_client"},
        {{"X-App-Id: other", "X-Client-Token: key"}, "403 unknown_client"},
        {{"X-App-Id: game", "X-Client-Token: key"}, "200"},
    };
    for (const auto& [headers, outcome] : cases) {
        client.headers = headers;
        EXPECT_EQ(client.Get("/maps").Outcome(), outcome);
    }
}

}  // namespace
}  // namespace server
