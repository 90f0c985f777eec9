/*
 * Drives the game's online services inside a real engine against a real server. Most tests name no
 * server and use the one that the services provide; the last starts its own process so that it can
 * kill it. `Launch` begins a new run on the same data folder, so what an earlier run saved is
 * still there. `Refusal` runs a task to its end and gives the reason for its failure, and `Names`
 * does so for a search.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "app/online_options.h"
#include "engine/scene/stages.h"
#include "server/child_process.h"
#include "services/accounts.h"
#include "services/cloud_save.h"
#include "services/connection.h"
#include "services/map_store.h"
#include "services/settings.h"
#include "support/engine_test.h"

using namespace engine;
using namespace services;
using namespace testing;
using enum ServiceError::Reason;

namespace {

const std::string jpeg = "\xFF\xD8\xFF\xE0 icon";

class Services : public EngineTest {
protected:
    Services() { Launch(); }

    /// A new run with this command line.
    void Launch(const std::string& commandLine = "") {
        // The new run must exist before `Apply`, because the options change the settings of the
        // running engine.
        Restart();
        OnlineOptions online;
        CLI::App options;
        online.AddOptions(options);
        options.parse(commandLine);
        online.Apply();
    }

    /// Starts a server process, and gives its address.
    std::string StartServer() {
        // The data folder stays the same, so a second call brings up a new process, on another
        // port, with what the first had stored.
        process.emplace(std::vector<std::string>{SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--data",
                                                 Files::Resolve("remote"), "--client-token", "secret"},
                        SIGTERM);
        return process->ReadUrl();
    }

    template <class T>
    std::optional<ServiceError::Reason> Refusal(Task<T> task) {
        try {
            Await(std::move(task));
        } catch (const ServiceError& error) {
            return error.reason;
        }
        // No value means that the task succeeded, so a comparison with an expected reason then
        // fails.
        return std::nullopt;
    }

    std::vector<std::string> Names(const MapQuery& query) {
        std::vector<std::string> names;
        for (const MapRecord& map : Await(MapStore::Find(query))) {
            names.push_back(map.name);
        }
        return names;
    }

    std::optional<ChildProcess> process;
};

TEST_F(Services, TheCommandLineOverridesTheSettingsFile) {
    Files::Write("settings.json", R"({"serverUrl": "http://a", "pingHost": "b"})");
    // The file's `pingHost` stays, while its address is replaced. A value takes the type of its
    // setting: 99 becomes a number, 7 a text. The closing slash of the address must not be doubled
    // in the URL.
    Launch("--server http://c/ --set timeServerPort=99 --set adverts.appId=7");
    const Settings& settings = Service<Settings>();
    EXPECT_EQ(Service<Connection>().AgreementUrl("/legal"), "http://c/legal");
    EXPECT_EQ(settings.pingHost, "b");
    EXPECT_EQ(settings.timeServerPort, 99);
    EXPECT_EQ(settings.adverts.appId, "7");

    EXPECT_THAT(ErrorOf([&] { Launch("--set sever=x"); }), HasSubstr("sever"));
    Files::Write("settings.json", "{");
    EXPECT_THAT(ErrorOf([&] { Launch(); }), HasSubstr("settings.json"));
}

TEST_F(Services, AMapIsSharedFoundPlayedAndDeleted) {
    const Profile author = Await(Accounts::Register("drop", "password"));
    // 3,145,731 bytes, nearly all zeros, with an end that shows a cut. Twice as much is above the
    // server's limit.
    const std::string bytes = std::string(3 << 20, '\0') + "end";
    std::map<MapUpload::File, size_t> sent;
    const MapRecord map =
        Await(MapStore::Upload({"冰河 &100%+", bytes, jpeg,
                                [&](MapUpload::File file, size_t count, size_t) { sent[file] = count; }}));
    EXPECT_THAT(sent, ElementsAre(Pair(MapUpload::File::Map, bytes.size()),
                                  Pair(MapUpload::File::Icon, jpeg.size())));
    EXPECT_EQ(Refusal(MapStore::Upload({map.name, "x", jpeg})), DuplicateName);
    EXPECT_EQ(Refusal(MapStore::Upload({"huge", bytes + bytes, jpeg})), TooLarge);
    EXPECT_EQ(Await(MapStore::SubmitTime(map.objectId, 12.5f)).fastUser, "drop");

    Await(Accounts::SignOut());
    const MapRecord guests = Await(MapStore::Upload({"guest's", "x", jpeg}));
    Await(MapStore::AddDownload(map.objectId));
    Await(MapStore::AddClear(map.objectId));
    const MapRecord liked = Await(MapStore::AddLike(map.objectId));
    EXPECT_THAT((std::array{liked.downloadCount, liked.clearCount, liked.likeCount}), Each(1));
    EXPECT_TRUE(Await(MapStore::Download(map.fileUrl)) == bytes);
    EXPECT_EQ(Await(MapStore::Download(map.iconUrl)), jpeg);

    EXPECT_THAT(Names({}), ElementsAre(guests.name, map.name));
    // Two maps exist and the guest's is newer, so each query must single out the older one in its
    // own way. The characters `&`, `%` and `+` have a meaning in URLs and arrive intact only if
    // they are escaped.
    for (const MapQuery& query : {MapQuery{.skip = 1},
                                  {.order = MapQuery::Order::Popular, .limit = 1},
                                  {.name = map.name},
                                  {.creatorId = author.userId},
                                  {.search = "河 &100%+"}}) {
        EXPECT_THAT(Names(query), ElementsAre(map.name));
    }
    EXPECT_THAT(Names({.recommendedOnly = true}), IsEmpty());
    EXPECT_THAT(Names({.since = guests.CreationTime().AddSeconds(1)}), IsEmpty());

    // Three states in turn: signed out, signed in but not the creator, and the creator, whose
    // deletion takes the file with it.
    EXPECT_EQ(Refusal(MapStore::Delete(map.objectId)), LoginRequired);
    Await(Accounts::SignIn("drop", "password"));
    EXPECT_EQ(Refusal(MapStore::Delete(guests.objectId)), NotCreator);
    Await(MapStore::Delete(map.objectId));
    EXPECT_EQ(Refusal(MapStore::Download(map.fileUrl)), NotFound);
}

TEST_F(Services, TheLoginIsKeptPrivatelyUntilItEnds) {
    EXPECT_EQ(Refusal(Accounts::Register("drop", "short")), BadPassword);
    Await(Accounts::Register("drop", "password"));
    EXPECT_EQ(Refusal(Accounts::Register("drop", "password")), UsernameTaken);
    EXPECT_EQ(Refusal(Accounts::SignIn("drop", "passwore")), WrongCredentials);
    EXPECT_EQ(Refusal(Accounts::Rename(" ")), BadName);
    Await(Accounts::Rename("小水滴"));
    const std::string kept = Files::Read("login.json");
    using std::filesystem::perms;
    EXPECT_EQ(status(Files::Resolve("login.json")).permissions(), perms::owner_read | perms::owner_write);

    // A login belongs to the server that gave it: at another address it does not count, and back
    // at the first it resumes.
    Launch("--server http://127.0.0.1:1");
    EXPECT_FALSE(Accounts::IsSignedIn());
    Launch();
    EXPECT_EQ(Await(Accounts::Resume()).value().name, "小水滴");
    Await(Accounts::SignOut());

    // The first text is well formed, but its login has ended. The second lacks its last two
    // characters and no longer parses, so it is set aside as `login.json.damaged`. Neither may
    // throw or leave the player signed in.
    for (const std::string& useless : {kept, kept.substr(0, kept.size() - 2)}) {
        Files::Write("login.json", useless);
        Launch();
        EXPECT_FALSE(Await(Accounts::Resume()));
        EXPECT_FALSE(Accounts::IsSignedIn());
    }
    EXPECT_TRUE(Files::Exists("login.json.damaged"));
    EXPECT_FALSE(Logged(Value::Parse(kept).At("local").AsString()));
}

TEST_F(Services, TheCloudKeepsAnAccountsLatestSaveAndAGuestStartsNoServer) {
    Files::Write("progress", "first");
    CloudSave::Upload("progress");
    // A guest has nothing to resume or upload, and the missing folder shows that no server was
    // started for it.
    EXPECT_FALSE(Await(Accounts::Resume()));
    Frames(3);
    EXPECT_FALSE(exists(Files::Resolve("Server")));

    Await(Accounts::Register("drop", "password"));
    EXPECT_EQ(Await(CloudSave::Download()), std::nullopt);
    CloudSave::Upload("progress");
    Frames(1);
    // The file changes while the first upload may still be under way. The later save must win all
    // the same.
    Files::Write("progress", "second");
    CloudSave::Upload("progress");
    ASSERT_TRUE(WaitUntil([] { return !CloudSave::IsUploading(); }, 60));
    EXPECT_EQ(Await(CloudSave::Download()), "second");
}

TEST_F(Services, AServerThatDiesInMidUploadCostsNothingButARetry) {
    const std::string server = "--server " + StartServer();
    Launch(server);
    // The server asks for a client token and this run has none yet.
    EXPECT_EQ(Refusal(MapStore::Find({})), UnknownClient);
    Service<Settings>().clientToken = "secret";
    Await(Accounts::Register("drop", "password"));
    // On a connection that has been used before, the upload would start over and forget its progress.
    Launch(server + " --set clientToken=secret");

    MapUpload upload{"big", std::string(4 << 20, 'x'), jpeg};
    size_t sent = 0;
    upload.onProgress = [&](MapUpload::File, size_t count, size_t) { sent += count; };
    // `kill` is started first but waits for the end of the frame, by which time the upload has
    // begun. Both lambdas must outlive their tasks, since a coroutine reaches captures through the
    // lambda object.
    const auto kill = [&]() -> Task<> {
        co_await EndOfFrame();
        // One turn of the network sends only a part of so large a body.
        Service<Stages>().Run(Stage::Input);
        process->Finish(SIGKILL);
    };
    const auto uploadAndKill = [&]() -> Task<> {
        co_await NextFrame();
        StartDetached(kill());
        co_await MapStore::Upload(upload);
    };
    EXPECT_EQ(Refusal(uploadAndKill()), Unreachable);
    // Some of the map had gone out and not all of it, so the kill did fall in mid-upload.
    EXPECT_THAT(sent, AllOf(Gt(0), Lt(upload.map.size())));
    EXPECT_EQ(Refusal(Accounts::Resume()), Unreachable);
    // An unreachable server says nothing about the login, so it is kept.
    EXPECT_TRUE(Accounts::IsSignedIn());

    Service<Settings>().serverUrl = StartServer();
    // The new process uses the same data folder. No half-stored map is listed, and the name is
    // free for the retry.
    EXPECT_THAT(Names({}), IsEmpty());
    EXPECT_EQ(Await(MapStore::Upload(upload)).name, "big");
}

}  // namespace
