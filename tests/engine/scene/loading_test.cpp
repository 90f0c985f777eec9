/*
 * Writes scenes and templates as JSON files and loads them, to check error messages, overrides of
 * nested templates and event lists. The fixture runs its own engine on a temporary folder, which
 * is both where Files writes and the first place where assets are looked for, so a file written by
 * a test can be loaded at once. The Lamp component gives the files something to fill in: plain
 * fields, a nested value, a list, a reference and an event.
 */
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Lamp : Component {
    struct Look {
        float glow = 0;
        float flicker = 0;

        static void Describe(Type<Look>& type) { REFLECT(type, glow, flicker); }
    };

    int watts = 0;
    Look look;
    std::vector<int> pattern;
    Ref<Transform> bulb;
    Event<int> onLit;

    // Names what the files may use. Add is listed with the fields so that event lists can call it.
    static void Describe(Type<Lamp>& type) { REFLECT(type, watts, look, pattern, bulb, onLit, Add); }
    void Add(int more) { watts += more; }
};

/// An engine whose first asset folder is the test's to write.
class Loading : public testing::Test {
protected:
    Loading() {
        std::vector<Path> folders = Assets::ProgramFolders();
        // Stands in front, so that the test's files are found before those of the program.
        folders.insert(folders.begin(), _folder.GetPath());
        _engine.emplace(Engine::Settings{_folder.GetPath(), folders});
        Register<Lamp>();
        Files::Write("templates/test_lamp.json", R"({
            "Lamp": {"watts": 40, "look": {"glow": 1, "flicker": 2}, "pattern": [1, 2, 3], "bulb": "Bulb"},
            "children": [{"name": "Bulb", "position": [0, 1]}, {"name": "Shade"}]})");
        // TestPost holds a TestLamp and changes two of its values; the bulb refers back to the
        // root, which takes its name from the template.
        Files::Write("templates/test_post.json", R"({"children": [
            {"name": "Top", "template": "TestLamp", "position": [0, 3], "Lamp": {"watts": 60, "bulb": "TestPost"}}]})");
        // These two templates contain each other, so loading either has to end in an error instead
        // of going round for ever.
        Files::Write("templates/test_hen.json", R"({"children": [{"template": "TestEgg"}]})");
        Files::Write("templates/test_egg.json", R"({"template": "TestHen"})");
    }

    /// Writes a scene of these objects, and returns its name.
    std::string Write(const std::string& objects) {
        // A new name for every scene, so that no file is written over and an error can be traced
        // to its scene.
        const std::string name = fmt::format("written{}", ++_written);
        Files::Write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
        return name;
    }
    void Load(const std::string& objects) { Scenes::LoadNow(Write(objects)); }
    void Frame() { _engine->Frame(0.02); }
    static Lamp& LampOn(const char* name) { return *FindObject(name)->GetComponentInChildren<Lamp>(); }

private:
    // Declared before the engine, so it is made first and outlives the engine that works in it.
    TemporaryFolder _folder;
    std::optional<Engine> _engine;
    int _written = 0;
};

TEST_F(Loading, AFaultNamesFileAndPlaceAndLeavesTheOldSceneRunning) {
    Load(R"({"name": "Old"})");
    // Each member is put into an object A, and the message has to lead to the fault by way of
    // objects, component and field. "Old" is refused although it exists, because it belongs to the
    // running scene; two children named B are refused because the name fits both.
    for (const auto& [members, message] : std::vector<std::pair<std::string, std::string>>{
             {R"("postion": [1, 2])", "A: postion: an object has no such key"},
             {R"("Lump": {})", "A: Lump: there is no such component"},
             {R"("Lamp#1": {})", "A: Lamp#1: further components"},
             {R"("tag": "Nobody")", "A: tag: expected a tag"},
             {R"("children": [{"name": "B", "Lamp": {"wats": 1}}])",
              "A: B: Lamp: there is no field \"wats\""},
             {R"("Lamp": {"look": {"glow": "a"}})", "A: Lamp: look: glow: expected a number"},
             {R"("Lamp": {"bulb": "Gone"})", "A: Lamp: bulb: there is no object \"Gone\""},
             {R"("Lamp": {"bulb": "Old"})", "there is no object \"Old\""},
             {R"("Lamp": {"bulb": ".:Lamp"})", "is no Transform"},
             {R"("Lamp": {"bulb": "B"}, "children": [{"name": "B"}, {"name": "B"}])", "could be A/B or A/B"},
             {R"("Lamp": {"onLit": [".:Lamp.Ad"]})", "A: Lamp: onLit: [0]: Lamp has no operation \"Ad\""},
             {R"("Lamp": {"onLit": [["Lamp.Add", 1, 2]]})", "Add: takes 1 argument(s), not 2"},
             {R"("Lamp": {"onLit": [[".:Lamp.watts", "many"]]})", "onLit: [0]: expected a number"},
             {R"("template": "TestGone")", "A: there is no template \"TestGone\""},
             {R"("template": "TestHen")", "templates/test_egg.json: TestHen: the template TestHen contains"},
             {R"("template": "TestPost", "overrides": {"Top/Wick": {}})", "Top has no child \"Wick\""}}) {
        const std::string scene = Write(R"({"name": "A", )" + members + "}");
        EXPECT_THAT(ErrorOf([&] { Scenes::LoadNow(scene); }),
                    testing::AllOf(testing::StartsWith("scenes/" + scene + ".json: "), HasSubstr(message)));
        // One root shows that nothing half built has stayed behind.
        ASSERT_EQ(SceneRoots().size(), 1u) << members;
        ASSERT_TRUE(FindObject("Old")) << members;
    }

    const auto load = Scenes::LoadAsync(Write(R"({"Lamp": {"bulb": "Gone"}})"));
    // A load in the background does not throw to its caller: after two frames it is done and
    // marked as failed.
    Frame();
    Frame();
    EXPECT_TRUE(load->isDone && load->failed && !Scenes::IsLoading());
    EXPECT_TRUE(FindObject("Old"));
}

TEST_F(Loading, OverridesReachIntoNestedTemplatesAndLeaveOtherCopiesAlone) {
    Load(R"({"template": "TestPost", "position": [5, 0], "overrides": {
                "Top": {"Lamp": {"look": {"glow": 7}, "pattern": [9], "bulb": "Shade"}, "Lamp#2": {"watts": 5}},
                "Top/Bulb": null, "Top/Shade": {"position": [1, 0]}}},
            {"template": "TestPost"}, {"template": "TestPost"})");
    const std::vector<Lamp*> lamps = FindAll<Lamp>();
    // Three posts bring a lamp each, and Lamp#2 in the first overrides adds a fourth.
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(lamps[0]->watts, 60);
    // An override changes glow and leaves flicker as the template has it, but a list, as below, is
    // replaced as a whole.
    EXPECT_EQ(ToValue(lamps[0]->look), Value::Parse(R"({"glow": 7, "flicker": 2})"));
    EXPECT_EQ(lamps[0]->pattern, std::vector{9});
    // The post at (5, 0), Top at (0, 3) and Shade at (1, 0) add up to (6, 3).
    EXPECT_EQ(lamps[0]->bulb->Position(), Vec3(6, 3, 0));
    // The null has removed Bulb, so Shade is left.
    EXPECT_EQ(lamps[0]->transform->ChildCount(), 1);
    EXPECT_EQ(lamps[1]->watts, 5);
    for (const Lamp* untouched : {lamps[2], lamps[3]}) {
        EXPECT_EQ(untouched->look.glow, 1);
        EXPECT_EQ(untouched->bulb, untouched->transform->Parent()) << "each copy finds its own root";
    }
}

TEST_F(Loading, EventListsCallInOrderAndSkipWhatIsDestroyed) {
    Load(R"({"name": "First", "Lamp": {}}, {"name": "Far", "Lamp": {}},
            {"name": "Switch", "Lamp": {"onLit": [
                ["Far:Lamp.watts", 100], "Far:Lamp.Add", ["Lamp.Add", 1], ["Far:SetActive", false]]}})");
    Lamp& far = LampOn("Far");
    LampOn("Switch").onLit.Invoke(7);
    // The list sets watts to 100 first and then adds the 7 that the event was called with, since
    // that entry gives no value of its own. The other order would give 100.
    EXPECT_EQ(far.watts, 107);
    EXPECT_FALSE(far.object->IsActive());

    Destroy(*far.object);
    // The object is destroyed at the end of the frame, so without this the second call would still
    // reach it.
    Frame();
    LampOn("Switch").onLit.Invoke(7);
    // "Lamp.Add" names no object and reaches the first Lamp of the scene, once for each call. Its
    // entry still runs when those before it have lost their target.
    EXPECT_EQ(LampOn("First").watts, 2);
}

}  // namespace
}  // namespace engine
