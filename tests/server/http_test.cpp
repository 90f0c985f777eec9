/*
 * Checks the server's HTTP interface end to end with real connections to a Server object that runs
 * in the test's own process. Settings and database stay in the scratch object while Restart
 * replaces the server, so a test can look at what persists or change the timeouts between runs.
 * Requests go out through guest, or through signed-in copies of it that keep their own address and
 * token.
 */
#include <list>

#include <gmock/gmock.h>

#include "client.h"
#include "scratch.h"
#include "server/server.h"

namespace server {
namespace {

using nlohmann::json;
using testing::HasSubstr;

/// The server as the game runs it, inside its own process.
class Http : public testing::Test {
protected:
    Http() { Restart(); }

    void Restart() {
        // The old server is destroyed before the new one starts on the same data. guest gets the
        // new address and loses any headers; clients copied from it keep the old address.
        running.emplace(scratch.settings);
        guest = {running->Url()};
    }

    // Declared before the server so that it is destroyed after it.
    ScratchDatabase scratch{Backend::Sqlite};
    std::optional<Server> running;
    Client guest;
};

TEST_F(Http, AMapTravelsFromOnePlayerToAnother) {
    const Client author = guest.Registered("author");
    const Client player = guest.Registered("player");
    const json profile = author.Send("PUT", "/account/name", R"({"name": "小\"水滴"})").Json();
    const std::string contents(2 << 20, 'm');
    // The encoded name decodes to "冰 &+", the plus sign becoming a space. The creatorId and
    // likeCount in the query must have no effect, as the record expected below shows.
    const json uploaded = author.Upload("%E5%86%B0+%26%2B&creatorId=forged&likeCount=9", contents).Json();
    const std::string path = "/maps/" + std::string(uploaded["objectId"]);
    EXPECT_NEAR(uploaded["createdAt"], std::time(nullptr), 600);
    // A later map, so that skip=1 in the latest order has to reach past it.
    guest.Upload("Other");

    EXPECT_EQ(player.Maps("search=%E5%86%B0"), json::array({uploaded}));
    // Compared outside EXPECT_EQ, so a failure does not print 2 MiB.
    EXPECT_TRUE(player.Get(uploaded["fileUrl"]).body == contents);
    EXPECT_EQ(player.Get(uploaded["iconUrl"]).contentType, "image/jpeg");
    // Each post counts once whatever amount it asks for: 3 downloads, 2 clears, 1 like.
    for (const char* counter : {"/downloads", "/downloads", "/downloads", "/clears", "/clears", "/likes"}) {
        player.Send("POST", path + counter, R"({"amount": 50, "recommend": true})");
    }
    player.Send("POST", path + "/times", R"({"time": 12.5, "fastUser": "forged"})");

    json expected = uploaded;
    expected.update({{"name", "冰 &+"},
                     {"creator", "小\"水滴"},
                     {"creatorId", profile["userId"]},
                     {"likeCount", 1},
                     {"downloadCount", 3},
                     {"clearCount", 2},
                     {"popularity", 3},
                     {"fastTime", 12.5},
                     {"fastUser", "player"},
                     {"recommend", false}});
    EXPECT_EQ(guest.Maps("order=popular&skip=0&limit=1"), json::array({expected}));
    EXPECT_EQ(guest.Maps("order=latest&skip=1&limit=9"), json::array({expected}));
    EXPECT_EQ(guest.Maps("creatorId=" + std::string(profile["userId"])), json::array({expected}));
    EXPECT_EQ(guest.Maps("since=99999999999"), json::array());

    EXPECT_EQ(guest.Send("DELETE", path).Outcome(), "401 login_required");
    EXPECT_EQ(player.Send("DELETE", path).Outcome(), "403 not_creator");
    EXPECT_EQ(author.Send("DELETE", path).Outcome(), "204");
    EXPECT_EQ(guest.Get(uploaded["fileUrl"]).Outcome(), "404 not_found");
}

TEST_F(Http, LoginsSavesAndAddressesHoldInTheNextRun) {
    Client player = guest.Registered("player");
    const json map = player.Upload("Map").Json();
    EXPECT_EQ(player.Send("PUT", "/account/save", "progress").Outcome(), "204");

    Restart();
    player.url = guest.url;
    EXPECT_EQ(player.Get("/account").Json()["userId"], map["creatorId"]);
    EXPECT_EQ(player.Get("/account/save").body, "progress");
    EXPECT_EQ(guest.Get(map["iconUrl"]).body, jpeg);

    EXPECT_EQ(player.Send("DELETE", "/login").Outcome(), "204");
    // A token that was signed out is refused, and not treated as a guest, who may upload.
    EXPECT_EQ(player.Upload("Stale").Outcome(), "401 login_required");
    const Reply login = guest.Send("POST", "/login", R"({"username": "player", "password": "still water"})");
    EXPECT_EQ(login.Json()["account"]["userId"], map["creatorId"]);

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(scratch.settings.dataFolder)) {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
    }
}

TEST_F(Http, ExplainsEveryBadRequest) {
    const std::string map = "/maps/" + std::string(guest.Upload("Taken").Json()["objectId"]);
    // Each row is method, path, body and expected outcome. With mapSize=99 the body is shorter
    // than the map it announces; the 4000 open brackets test deep nesting in the JSON parser.
    const std::array<std::string, 4> cases[] = {
        {"GET", "/nowhere", "", "404 not_found"},
        {"GET", "/files/..%2Fworkshop.sqlite", "", "404 not_found"},
        {"PUT", map, R"({"recommend": true})", "405 wrong_method"},
        {"GET", "/maps?order=name", "", "400 bad_request"},
        {"GET", "/maps?limit=1001", "", "400 bad_request"},
        {"GET", "/maps?skip=-1", "", "400 bad_request"},
        {"GET", "/maps?skip=1x", "", "400 bad_request"},
        {"GET", "/maps?search=%4", "", "400 bad_request"},
        {"GET", "/maps?search=%FF", "", "400 bad_request"},
        {"GET", "/maps?search=%00", "", "400 bad_request"},
        {"POST", "/maps?name=Taken&mapSize=1", "m" + jpeg, "409 duplicate_name"},
        {"POST", "/maps?mapSize=1", "m" + jpeg, "400 bad_name"},
        {"POST", "/maps?name=a&mapSize=99", "m" + jpeg, "400 bad_request"},
        {"POST", "/maps?name=a&mapSize=1", std::string(6 << 20, 'm'), "413 too_large"},
        {"POST", "/accounts", std::string(500'000, ' '), "413 too_large"},
        {"POST", "/accounts", std::string(4000, '['), "400 bad_request"},
        {"POST", "/login", R"({"username": 1, "password": ""})", "400 bad_request"},
        {"POST", map + "/times", R"({"time": "fast"})", "400 bad_request"},
        {"PUT", "/account/save", "progress", "401 login_required"},
    };
    for (const auto& [method, path, body, outcome] : cases) {
        EXPECT_EQ(guest.Send(method, path, body).Outcome(), outcome) << method << ' ' << path;
    }
    // Chunked requests announce no length, so the limit has to be applied while the bytes arrive.
    guest.headers = {"Transfer-Encoding: chunked"};
    EXPECT_EQ(guest.Send("POST", "/login", std::string(500'000, ' ')).Outcome(), "413 too_large");
    for (const std::string& bytes :
         {std::string("\x16\x03\x01 hello\r\n\r\n"), "GET /" + std::string(9000, 'a')}) {
        EXPECT_THAT(RawConnection(guest.url, bytes).ReadToEnd(), HasSubstr("400 Bad Request"));
    }
}

TEST_F(Http, StalledClientsHoldUpNobodyAndAreDropped) {
    const std::string halfHead = "GET /hea";
    // Announces 99 bytes and sends fewer, so the server goes on waiting for the rest.
    const std::string halfUpload =
        "POST /maps?name=Half&mapSize=1 HTTP/1.1\r\nContent-Length: 99\r\n\r\nm" + jpeg;
    // An hour keeps all 100 connections stalled during the requests below; a server that waited on
    // one of them could not answer.
    scratch.settings.headerTimeout = scratch.settings.transferTimeout = std::chrono::hours(1);
    Restart();
    std::list<RawConnection> stalled;
    for (int count = 0; count < 50; ++count) {
        stalled.emplace_back(guest.url, halfHead);
        stalled.emplace_back(guest.url, halfUpload);
    }
    EXPECT_EQ(guest.Get("/health").Outcome(), "200");
    stalled.clear();
    // Success here shows that no unfinished upload has taken the name.
    EXPECT_EQ(guest.Upload("Half").Outcome(), "201");

    scratch.settings.headerTimeout = scratch.settings.transferTimeout = std::chrono::milliseconds(200);
    Restart();
    for (const auto& bytes : {halfHead, halfUpload}) {
        // Empty means closed without a reply; had the server kept the connection, ReadToEnd would
        // throw after its own timeout.
        EXPECT_EQ(RawConnection(guest.url, bytes).ReadToEnd(), "");
    }
}

}  // namespace
}  // namespace server
