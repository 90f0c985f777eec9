/*
 * Plays whole visits to the map workshop against a real server program that runs as a child
 * process. The tests steer the game with scripts given to Drive and compare what its screens show
 * with what MapStore returns from the server. Server process, data folder and address belong to
 * the fixture, so games launched in turn under different device names meet the same maps. A launch
 * has to come before any request, because it hands the game the server's address; the browser
 * comes next, then a login or guest entry.
 */
#include <csignal>

#include "engine/net/pacing.h"
#include "engine/render/bitmap.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/components.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_paths.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"
#include "game/workshop/map_item_ui.h"
#include "game/workshop/map_net.h"
#include "game/workshop/map_workshop.h"
#include "server/child_process.h"
#include "services/cloud_save.h"
#include "services/settings.h"
#include "support/engine_test.h"

using namespace testing;
using services::MapStore;

namespace {

/// Games with data folders of their own, and one server process.
class Workshop : public EngineTest {
protected:
    Workshop() { StartServer("127.0.0.1:0"); }

    void StartServer(const std::string& address) {
        // emplace destroys the former ChildProcess first, which ends a server still running and
        // waits for it, so the port is free again. The data folder stays the same, so maps outlast
        // a restart.
        server.emplace(
            std::vector<std::string>{SERVER_PROGRAM, "--listen", address, "--data", serverData.GetPath()},
            SIGTERM);
        url = server->ReadUrl();
    }
    // Cuts the URL after its last slash, which leaves host and port. Listening on the same port
    // again lets a game already running reach the new process.
    void RestartServer() { StartServer(url.substr(url.rfind('/') + 1)); }

    void Launch(const std::string& device) {
        Restart(device);
        RegisterGameComponents();
        Service<services::Settings>().serverUrl = url;
        Preferences::SetInt(EditMap::FirstEditMapKey, 1);
        Drive("scene 0\nuntil Scene.index == 35 10\nwait 0.5");
    }
    /// Lets every request, and those that its answer starts, come to an end.
    void Settle() {
        // An answer may start another request in the next frame, so one wait is not enough; twenty
        // rounds follow a chain of that length.
        for (int frame = 0; frame < 20; ++frame) {
            WaitForNetwork(30);
            Frames(1);
        }
    }
    void OpenBrowser() {
        Drive("scene 32");
        Settle();
    }
    void VisitAsGuest(const std::string& device) {
        Launch(device);
        OpenBrowser();
        Drive("tap Guest");
    }
    // The field is emptied first, so nothing from before stays beside the typed text. The text
    // goes between quotes as it is and must hold none itself.
    void Fill(const std::string& field, const std::string& text) {
        Drive(fmt::format("set {0}:InputField.text \"\"\ntap {0}\ntype \"{1}\"", field, text));
    }
    void Register(const std::string& name) {
        Drive("tap Agree");
        Fill("Username", name);
        Fill("Password", "eight letters");
        Drive("tap Register\nuntil OrvexPassportLoginManager.logged == true 30");
        Settle();
    }
    // Scene 32 is the browser, 33 the editor and 34 the level that plays a downloaded map.
    void TapInto(const std::string& button, int scene) {
        Drive(fmt::format("tap {}\nuntil Scene.index == {} 20\nwait 1", button, scene));
        Settle();
    }

    /// The maps of these tests are empty, so the goal comes to the drop.
    void ReachGoal() {
        Instantiate("Goal", LevelManager::Instance().FirstDrop()->transform->Position() - Vec3(0, 1, 0));
        Frames(5);
    }
    /// From the browser to the clear screen of a new draft's play-test.
    void ClearNewDraft(const std::string& name) {
        TapInto("Create", 33);
        Drive("tap Column/Drafts");
        Fill("DraftName", name);
        Drive(
            "tap SaveDraft\nframes 3\ntap EditorNotice/Panel/Body/Accept\ncall EditMap.SwitchEditOrRun\nwait "
            "0.6");
        ReachGoal();
    }
    void Upload() { TapInto("Upload", 32); }
    /// Plays the map that the detail screen shows, and clears it in that time.
    void ClearChosenMap(float seconds) {
        TapInto("Facts/Play", 34);
        Drive(fmt::format(R"(expect UIController.levelText.text == "{}")", MapNet::Chosen()->name));
        LevelManager::Instance().time = seconds;
        ReachGoal();
        Settle();
    }

    services::MapRecord Seed(const std::string& name) {
        return Await(MapStore::Upload({.name = name, .map = "{}", .icon = Bitmap({8, 8}).EncodeJpeg(50)}));
    }
    services::MapRecord Stored(const std::string& name) {
        return Await(MapStore::Find({.name = name})).at(0);
    }
    static std::vector<std::string> Listed(QueryType list) {
        std::vector<std::string> names;
        for (const MapItemUI* cell :
             MapWorkshop::Instance().mapList[static_cast<int>(list)]->GetComponentsInChildren<MapItemUI>()) {
            names.push_back(cell->name->text);
        }
        return names;
    }
    static int Leaves() { return LifeLeafManager::Instance().lifeLeafCount; }

    // Members are destroyed in reverse order, so the server has ended before the object that holds
    // its folder goes.
    TemporaryFolder serverData;
    std::optional<ChildProcess> server;
    std::string url;
};

TEST_F(Workshop, OnePlayerSharesAMapAnotherPlaysItAndTheFirstGetsTheLeaves) {
    Launch("maker");
    OpenBrowser();
    Register("小水滴");
    const int leaves = Leaves();
    // The braces would be read as a placeholder if the name ever served as a format string; it
    // must appear unchanged.
    ClearNewDraft("冰河{1}");
    const std::string draft = Files::Read(MapPaths::Draft("冰河{1}"));
    Upload();
    EXPECT_EQ(Leaves(), leaves + 3);
    EXPECT_THAT(Drive("get NoticeUI.content.text"), HasSubstr(R"(\"冰河{1}\")"));
    Drive("expect MapWorkshop.myMapNumber.text == \"1/3\"");

    VisitAsGuest("player");
    // Part of the creator's name and not of the map's, so the search has to look at creators too.
    Fill("SearchText", "水滴");
    Drive("tap Search");
    Settle();
    Drive(R"(tap SearchPage/List/Viewport/Content/MapCell
             until SearchPage/List/Viewport/Content/MapCell/Spinner:Transform.active == false 10
             expect MapDetailUI.creator.text == "小水滴")");
    ClearChosenMap(12.5);
    EXPECT_EQ(Files::Read(MapPaths::Download("冰河{1}")), draft);
    Drive("tap ClearInRun/Panel/Body/Like\nexpect RunClearUI.likeButton.interactable == false");
    TapInto("ToWorkshop", 32);
    Drive("tap LatestPage/List/Viewport/Content/MapCell");
    EXPECT_THAT(Drive("get MapDetailUI.fastTime.text"), HasSubstr("00:12"));
    // A slower second clear raises the clear count to 2 but leaves the best time at 12.5, and the
    // kept copy is played without a second download.
    ClearChosenMap(30);
    const services::MapRecord record = Stored("冰河{1}");
    EXPECT_THAT(std::tie(record.downloadCount, record.clearCount, record.likeCount, record.fastUser),
                FieldsAre(1, 2, 1, "匿名"));
    EXPECT_NEAR(record.fastTime, 12.5, 0.2);
    for (int like = 0; like < 20; ++like) {
        Await(MapStore::AddLike(record.objectId));
    }

    Launch("maker");
    OpenBrowser();
    Drive("until NoticeUI.isOpen == true 20");
    // The upload gave 3 leaves and what happened while the maker was away brings 7 more, 10 above
    // the start. The same sum at the end shows that deleting the map takes none back.
    EXPECT_EQ(Leaves(), leaves + 3 + 2 + 5);
    Drive(
        "tap Notice/Panel/Body/Accept\nframes 2\ntap Notice/Panel/Body/Accept\nframes 2\nexpect "
        "NoticeUI.isOpen == false");
    Drive("tap OpenRename");
    Fill("NewName", "<b>大水滴");
    Drive(R"(tap Body/Rename
             until OrvexUserRenameWindow.oldNameText.text == "<b>大水滴" 10
             tap RenameDialog/Panel/Close
             tap LatestPage/List/Viewport/Content/MapCell
             expect AskDelete:Transform.active == false
             tap Tabs/Mine
             tap MyPage/List/Viewport/Content/MapCell
             tap AskDelete
             tap Body/Delete
             until MapItemUI.count == 0 10)");
    Settle();
    EXPECT_THAT(Await(MapStore::Find({})), IsEmpty());
    EXPECT_EQ(Leaves(), leaves + 3 + 2 + 5);
}

TEST_F(Workshop, ListsPageAndFilter) {
    Launch("player");
    for (int number = 0; number < 20; ++number) {
        Seed(fmt::format("Map {}", number));
    }
    Await(MapStore::AddLike(Stored("Map 4").objectId));
    Await(MapStore::AddLike(Stored("Map 4").objectId));
    // Finish without a signal merely waits for the command to end. It works on the data folder
    // while the server runs, which must then show the change.
    ChildProcess({SERVER_PROGRAM, "--data", serverData.GetPath(), "recommend", "Map 7"}, SIGTERM).Finish();
    // Ten days put the maps outside the span with which the popular list opens, hence the empty
    // list below, but still inside a month.
    WallClock::Set(WallClock::Now().AddSeconds(10 * 24 * 3600));
    OpenBrowser();
    Drive("tap Guest");
    EXPECT_THAT(Listed(QueryType::推荐), ElementsAre("Map 7"));
    EXPECT_THAT(Listed(QueryType::最热), IsEmpty());
    // A page holds 9 maps: two scrolls bring 18 and then the remaining 2, and a third finds
    // nothing more.
    for (const size_t count : {9, 18, 20, 20}) {
        EXPECT_THAT(Listed(QueryType::最新), SizeIs(count));
        Drive("wheel -20 400 400\nwait 1.5");
        Settle();
    }
    EXPECT_EQ(Listed(QueryType::最新).back(), "Map 0");

    // Of two choices whose answers are both on their way, only the later fills the list.
    Drive("tap Tabs/Popular\nset AllTime:Toggle.isOn true\nset Month:Toggle.isOn true");
    Settle();
    // Nine is one page; two answers put one after the other would give 18.
    EXPECT_THAT(Listed(QueryType::最热), SizeIs(9));
    EXPECT_EQ(Listed(QueryType::最热).at(0), "Map 4");

    Drive(R"(tap PopularPage/List/Viewport/Content/MapCell/Like
             expect MapDetailUI.likeCount.text == "3"
             expect MapDetailUI.likeButton.interactable == false)");
    // A full-width and an ordinary space count as no search at all, so the tab stays where it was.
    Fill("SearchText", "　 ");
    Drive("tap Search\nexpect Tabs/Popular:Toggle.isOn == true");
}

TEST_F(Workshop, ATakenNameIsRefusedAndThreeUploadsFillADay) {
    VisitAsGuest("maker");
    Seed("Taken");
    ClearNewDraft("Taken");
    Drive("tap Upload\nuntil EditorNotice:Transform.active == true 10\ntap EditorNotice/Panel/Body/Accept");
    Fill("SharedName", "Free");
    Upload();
    EXPECT_EQ(Stored("Free").creator, "Free");
    EXPECT_TRUE(Files::Exists(MapPaths::Icon("Free"))) << "the new draft cannot be uploaded without one";
    // Free, Second and Third are the three of the day; the map that Seed put in does not count.
    for (const char* name : {"Second", "Third"}) {
        ClearNewDraft(name);
        Upload();
    }
    ClearNewDraft("Fourth");
    Drive(R"(expect Upload:Button.interactable == false
             tap KeepEditing
             expect EditMap.isEdit == true
             clock +86400
             set ClearInEdit:Transform.active true
             expect Upload:Button.interactable == true)");
}

TEST_F(Workshop, WithoutTheServerNothingIsLostAndARetryWorks) {
    VisitAsGuest("maker");
    ClearNewDraft("Mine");
    const std::string draft = Files::Read(MapPaths::Draft("Mine"));
    // The name check goes out to a stopped process, so its answer is held until the thaw; the
    // second freeze then catches the upload that the answer starts.
    server->Freeze();
    Drive("tap Upload\nframes 10");
    // It says that the name is free, and dies with the map's bytes on their way.
    server->Thaw();
    WaitForNetwork(30);
    server->Freeze();
    // The kernel goes on taking bytes for a stopped process, so the game can log its draft as sent
    // in full, such as "900/900" for 900 bytes, with no reply.
    ASSERT_TRUE(WaitUntil([&] { return Logged(fmt::format("{0}/{0}", draft.size())); }, 20));
    // SIGKILL ends even a stopped process, where SIGTERM would stay pending.
    server->Finish(SIGKILL);
    Drive(
        "expect ProgressOverlay:CanvasGroup.alpha == 1\nuntil EditorNotice:Transform.active == true 10\ntap "
        "EditorNotice/Panel/Body/Accept");
    EXPECT_EQ(Files::Read(MapPaths::Draft("Mine")), draft);
    RestartServer();
    Upload();

    Drive("tap LatestPage/List/Viewport/Content/MapCell");
    // The detail screen is already open, so it is the download that fails, and it must leave no
    // file.
    server->Finish(SIGKILL);
    Drive("tap Facts/Play\nuntil NoticeUI.isOpen == true 10\ntap Notice/Panel/Body/Accept");
    EXPECT_FALSE(Files::Exists(MapPaths::Download("Mine")));
    OpenBrowser();
    RestartServer();
    Drive("tap Retry");
    Settle();
    EXPECT_THAT(Listed(QueryType::最新), ElementsAre("Mine"));
}

TEST_F(Workshop, ADownloadOfAnEarlierMapOfTheSameNameIsFetchedAgain) {
    Launch("player");
    Seed("Pond");
    // Kept from a map of that name that has since been deleted.
    Files::Write(MapPaths::Download("Pond"), "an earlier map");
    // Names another file than the record does, which marks the kept copy as out of date.
    Preferences::SetString("DownloadedMapFile/Pond", "an earlier file");
    OpenBrowser();
    Drive("tap Guest\ntap LatestPage/List/Viewport/Content/MapCell");
    TapInto("Facts/Play", 34);
    EXPECT_EQ(Files::Read(MapPaths::Download("Pond")), "{}");
    OpenBrowser();
    Drive("tap LatestPage/List/Viewport/Content/MapCell");
    TapInto("Facts/Play", 34);
    // The second visit plays the kept copy, so the count stays at 1.
    EXPECT_EQ(Stored("Pond").downloadCount, 1);
}

TEST_F(Workshop, ARecordCannotWriteOutsideTheDownloads) {
    VisitAsGuest("player");
    const auto map = std::make_shared<MapData>(Seed("Harmless"));
    // Only the copy in the game is renamed; the path would lead one folder up from the downloads.
    map->name = "../Escaped";
    Await(MapNet::Instance().DownloadMapIE(map, false));
    EXPECT_FALSE(Files::Exists("Escaped.es3"));
    Drive("expect NoticeUI.isOpen == true");
}

TEST_F(Workshop, TheLoginShowsItsTermsExplainsRefusalsAndKeepsTheProgress) {
    Launch("player");
    std::string opened;
    App().urlOpener = [&](const std::string& address) { opened = address; };
    OpenBrowser();
    Drive("tap Privacy");
    EXPECT_EQ(opened, url + "/legal/pub-term");
    Drive("tap Agree");
    Fill("Username", "nobody");
    Fill("Password", "wrong password");
    Drive(R"(tap SignIn
             until AccountScreen.message.text != "" 30
             tap AccountScreen/Dialog/Panel/Close
             expect OrvexPassportLoginManager.logged == false
             tap OpenLogin)");
    Register("somebody");
    LifeLeafManager::Instance().LifeTreeGrow(1);
    // Without this wait the download could return the save from before the growth.
    ASSERT_TRUE(WaitUntil([] { return !services::CloudSave::IsUploading(); }, 10));
    EXPECT_THAT(Await(services::CloudSave::Download()), Optional(HasSubstr("lifeTreeKey")));
}

}  // namespace
