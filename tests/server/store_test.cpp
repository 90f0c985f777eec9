/*
 * Checks the map and account stores directly, without a server, once on SQLite and once on
 * PostgreSQL. The fixture opens a new database for each test and both stores work on it, so a test
 * can also look at or damage the tables with plain SQL. `Publish` and `List` shorten the common
 * calls, and `Outcome` turns a refusal into its code for comparison.
 */
#include <atomic>
#include <cmath>

#include <gmock/gmock.h>

#include "scratch.h"
#include "server/db/database.h"
#include "server/refusal.h"
#include "server/store/account_store.h"
#include "server/store/map_store.h"

namespace server {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Names = std::vector<std::string>;

// The sign-in name and the shown name differ, so a test can tell which of them a record carries.
const Account alice{.id = "a1", .username = "alice", .name = "小水滴"};
const Account bob{.id = "b2", .username = "bob", .name = "Bob"};
const Caller guest;

/// The code of the refusal that `action` meets, or "done".
std::string Outcome(const std::function<void()>& action) {
    // Only a `Refusal` becomes a code. Other exceptions pass through and fail the test, so a
    // database error cannot pass for a refusal.
    try {
        action();
        return "done";
    } catch (const Refusal& refusal) {
        return std::string(refusal.reason.code);
    }
}

class Store : public testing::TestWithParam<Backend> {
protected:
    // Maps published with the default time all tie, and their order then rests on the store's rule
    // for ties: the later upload comes first.
    MapRecord Publish(const std::string& name, const Caller& caller = guest, std::int64_t createdAt = 1000) {
        return maps.Publish({name, "map", jpeg, createdAt}, caller);
    }

    Names List(const MapQuery& query) {
        Names names;
        for (const auto& map : maps.List(query)) {
            names.push_back(map.name);
        }
        return names;
    }

    // A map has two files, its contents and its icon, so a count of 2 means that exactly one map's
    // files are stored.
    std::int64_t CountFiles() { return database.Run("SELECT count(*) FROM files")[0].Integer(0); }

    // The order matters: the database needs the scratch settings, and the stores need the
    // database.
    ScratchDatabase scratch{GetParam()};
    Database database{scratch.settings};
    MapStore maps{database};
    AccountStore accounts{database};
};

INSTANTIATE_TEST_SUITE_P(On, Store, testing::Values(Backend::Sqlite, Backend::Postgres),
                         testing::PrintToStringParamName());

TEST_P(Store, KeepsAMapByteForByteUnderItsUploader) {
    // Holds a zero, a byte that is not valid UTF-8, both quotes and the plain characters `\x00`,
    // which must not be read as an escape. The time given below does not fit in 32 bits.
    const auto bytes = "\0\xFF\\x00'\"\n"s;
    maps.Publish({"冰河", bytes, jpeg, 5'000'000'000}, alice);
    Publish("Guest's");

    const auto listed = maps.List({});
    ASSERT_EQ(listed.size(), 2);
    EXPECT_THAT(listed[0], testing::FieldsAre(testing::SizeIs(24), "冰河", "小水滴", "a1", testing::_,
                                              testing::_, 5'000'000'000, 0, 0, 0, 0, 0, "", false));
    EXPECT_EQ(maps.ReadFile(listed[0].fileId).bytes, bytes);
    EXPECT_EQ(maps.ReadFile(listed[0].iconId).bytes, jpeg);
    // A guest has no name to show, so the map's own name stands as its creator, with an empty id.
    EXPECT_EQ(listed[1].creator, "Guest's");
    EXPECT_EQ(listed[1].creatorId, "");
}

TEST_P(Store, RefusesBadUploads) {
    // These are 25 characters in 76 bytes. The name is accepted at the end of the test, and one
    // letter more is refused.
    const std::string longest = "一二三四五六七八九十一二三四五六七八九十一二三四🌊";
    // Blank names include one with a wide space. The last four are broken UTF-8: a cut sequence,
    // an overlong slash, a surrogate and a lone continuation byte.
    for (const auto& name : Names{"", " 　", longest + "x", "../up", "..", ".hidden", "a\\b", "a\nb", "a\0b"s,
                                  "\xE5\x86", "\xC0\xAF", "\xED\xA0\x80", "\x80"}) {
        EXPECT_EQ(Outcome([&] { Publish(name); }), "bad_name") << name;
    }
    EXPECT_EQ(Outcome([&] { maps.Publish({"a", "", jpeg}, guest); }), "bad_request");
    EXPECT_EQ(Outcome([&] { maps.Publish({"a", "map", "<html>"}, guest); }), "bad_request");
    EXPECT_EQ(Outcome([&] {
                  // Nine bytes above the limit, and still beginning as a JPEG, so that size is the
                  // only ground for refusal.
                  maps.Publish({"a", "map", jpeg + std::string(MapStore::maxIconSize, 0)}, guest);
              }),
              "too_large");
    Publish(longest);
    EXPECT_THAT(List({}), ElementsAre(longest));
}

TEST_P(Store, OneOfSimultaneousUploadsUnderANameWins) {
    std::atomic<int> duplicates = 0;
    // Adds 1 for each thread refused as a duplicate; another refusal would add 0 and spoil the 7.
    // The two files counted below show that the losers left none.
    Together(8, [&](int) { duplicates += Outcome([&] { Publish("Same"); }) == "duplicate_name"; });
    EXPECT_EQ(duplicates, 7);
    EXPECT_THAT(List({}), ElementsAre("Same"));
    EXPECT_EQ(CountFiles(), 2);
}

TEST_P(Store, AnUploadWhoseFilesFailLeavesNoRecord) {
    // Without its table, writing the files fails after the name has been checked. If the record
    // stayed behind, the second try would meet `duplicate_name`.
    database.Run("ALTER TABLE files RENAME TO away");
    EXPECT_THROW(Publish("Half"), std::runtime_error);
    database.Run("ALTER TABLE away RENAME TO files");
    EXPECT_THAT(List({}), ElementsAre());
    EXPECT_EQ(Outcome([&] { Publish("Half"); }), "done");
}

TEST_P(Store, PagesThroughTiesWithoutRepeatOrGap) {
    Names latestFirst;
    Names popularFirst[2];
    for (int index = 0; index < 30; ++index) {
        const auto map = Publish(std::to_string(index));
        const bool popular = index % 3 == 0;
        for (int download = 0; download < (popular ? 2 : 1); ++download) {
            maps.Raise(map.objectId, Counter::Downloads);
        }
        latestFirst.insert(latestFirst.begin(), map.name);
        // Index 0 takes the popular maps, as `!popular` is false for them. Maps 27, 24 and so on
        // down to 0 have two downloads and come first, then 29, 28, 26 and the rest with one.
        popularFirst[!popular].insert(popularFirst[!popular].begin(), map.name);
    }
    std::ranges::copy(popularFirst[1], std::back_inserter(popularFirst[0]));

    for (const auto& [order, expected] :
         {std::pair{MapOrder::Latest, latestFirst}, {MapOrder::Popular, popularFirst[0]}}) {
        Names paged;
        // Skips of 0, 9, 18, 27 and 36 give pages of 9, 9, 9, 3 and 0 maps. A tie ordered
        // differently between two calls would repeat one map and drop another.
        for (int skip = 0; skip < 40; skip += 9) {
            std::ranges::copy(List({.order = order, .skip = skip, .limit = 9}), std::back_inserter(paged));
        }
        EXPECT_EQ(paged, expected);
    }
}

TEST_P(Store, FiltersAndSearchesLiterally) {
    Publish("100% ice", alice, 10);
    Publish("a_b", bob, 20);
    Publish("axb", bob, 30);
    Publish("冰河'水", guest, 40);
    EXPECT_TRUE(maps.Recommend("a_b", true));
    EXPECT_FALSE(maps.Recommend("missing", true));

    // `%` and `_` are wildcards in SQL but must match only themselves here. 水 also finds Alice's
    // map through her shown name, and "Bo" finds Bob's two, of which `since` keeps the one made at
    // exactly 30. An empty creator id matches nothing, not the guests' maps.
    const std::pair<MapQuery, Names> cases[] = {
        {{.search = "%"}, {"100% ice"}},
        {{.search = "a_b"}, {"a_b"}},
        {{.search = "水"}, {"冰河'水", "100% ice"}},
        {{.search = "' OR ''='"}, {}},
        {{.search = "Bo", .since = 30}, {"axb"}},
        {{.name = "axb"}, {"axb"}},
        {{.name = "ax"}, {}},
        {{.creatorId = bob.id}, {"axb", "a_b"}},
        {{.creatorId = ""}, {}},
        {{.recommendedOnly = true}, {"a_b"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(List(entry.first), entry.second) << "case " << &entry - cases;
    }
}

TEST_P(Store, PopularityFollowsTheCountsBeforeEachLikeOrDownload) {
    using enum Counter;
    const auto id = Publish("Map").objectId;
    for (auto counter : {Downloads, Downloads, Likes, Likes, Downloads, Downloads}) {
        maps.Raise(id, counter);
    }
    EXPECT_EQ(maps.Raise(id, Likes).popularity, 10);
    // A clear raises its own count and leaves the popularity at 10.
    const auto map = maps.Raise(id, Clears);
    EXPECT_EQ(std::tuple(map.likeCount, map.downloadCount, map.clearCount, map.popularity),
              std::tuple(3, 4, 1, 10));
    EXPECT_EQ(Outcome([&] { maps.Raise("ffff", Likes); }), "not_found");
}

TEST_P(Store, ASlowerTimeNeverReplacesAFasterOne) {
    const auto id = Publish("Map").objectId;
    const auto offer = [&](double seconds, const Caller& caller) {
        const auto map = maps.OfferTime(id, seconds, caller);
        return std::pair(map.fastTime, map.fastUser);
    };
    // The nearest float is about 12.34000015, so the comparison holds only if the database returns
    // every digit of the double.
    const double time = 12.34f;
    EXPECT_EQ(offer(60, guest), std::pair(60.0, "匿名"s));
    EXPECT_EQ(maps.Raise(id, Counter::Clears).fastTime, 60);
    EXPECT_EQ(offer(time, alice), std::pair(time, alice.name));
    EXPECT_EQ(offer(12.35, bob), std::pair(time, alice.name));
    // An equal time does replace the holder; only a slower one leaves the record as it is.
    EXPECT_EQ(offer(time, bob), std::pair(time, bob.name));
    for (double bad : {0.0, -1.0, 1e-300, 1e300, std::nan("")}) {
        EXPECT_EQ(Outcome([&] { offer(bad, bob); }), "bad_request") << bad;
    }
    // Times 1 to 8 arrive in no fixed order, and 1 must remain. The slower offer of 99 then serves
    // to read the record.
    Together(8, [&](int index) { offer(1 + index, guest); });
    EXPECT_EQ(offer(99, bob).first, 1);
}

TEST_P(Store, OnlyItsCreatorDeletesAMapAndItsFilesGoWithIt) {
    const auto own = Publish("Own", alice).objectId;
    // A guest's map has no creator, so no account may delete it, not even a signed-in one.
    const auto guests = Publish("Guest's").objectId;
    EXPECT_EQ(Outcome([&] { maps.Delete(own, bob); }), "not_creator");
    EXPECT_EQ(Outcome([&] { maps.Delete(guests, alice); }), "not_creator");
    maps.Delete(own, alice);
    EXPECT_THAT(List({}), ElementsAre("Guest's"));
    EXPECT_EQ(CountFiles(), 2);
    EXPECT_NE(Publish("Own", bob).objectId, own);
}

TEST_P(Store, SignsInAndOutWithoutKeepingASecret) {
    const Login first = accounts.Register("水滴", "still water");
    EXPECT_EQ(Outcome([&] { accounts.Register("水滴", "other password"); }), "username_taken");
    EXPECT_EQ(Outcome([&] { accounts.Register("other", "seven77"); }), "bad_password");
    EXPECT_EQ(Outcome([&] { accounts.SignIn("水滴", "other password"); }), "wrong_credentials");
    // The name must be compared in full: cut at the zero, it would match the account and sign in.
    EXPECT_EQ(Outcome([&] { accounts.SignIn("水滴\0x"s, "still water"); }), "wrong_credentials");

    EXPECT_THAT(database.Run("SELECT password_hash FROM accounts")[0].TakeText(0),
                testing::StartsWith("$argon2id$"));
    // Read while there is one login, so row 0 is that of `first`. The stored hash must not work as
    // a token itself.
    const auto storedToken = database.Run("SELECT token_hash FROM logins")[0].TakeText(0);
    EXPECT_EQ(Outcome([&] { accounts.Authenticate(storedToken); }), "login_required");

    accounts.Rename(first.account, "冰块");
    const Login second = accounts.SignIn("水滴", "still water");
    // Ends this login only. `second` stays valid, and it shows the new name although the account
    // still signs in with the old one.
    accounts.SignOut(first.token);
    EXPECT_EQ(Outcome([&] { accounts.Authenticate(first.token); }), "login_required");
    EXPECT_THAT(accounts.Authenticate(second.token), testing::FieldsAre(first.account.id, "水滴", "冰块"));
}

TEST_P(Store, KeepsTheLastSaveOfEachAccount) {
    const auto one = accounts.Register("one", "still water").account;
    const auto two = accounts.Register("two", "still water").account;
    accounts.WriteSave(one, "old");
    accounts.WriteSave(one, "new\0"s);
    // The refused empty save must leave the earlier one in place, zero byte included.
    EXPECT_EQ(Outcome([&] { accounts.WriteSave(one, ""); }), "bad_request");
    EXPECT_EQ(accounts.ReadSave(one), "new\0"s);
    EXPECT_EQ(Outcome([&] { accounts.ReadSave(two); }), "not_found");
}

TEST_P(Store, LeavesADatabaseOfAnotherVersionAlone) {
    database.Run("UPDATE schema_version SET version = 99");
    EXPECT_THROW(Database{scratch.settings}, std::runtime_error);
}

}  // namespace
}  // namespace server
