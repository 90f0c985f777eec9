/*
 * Tests the script language that drives the engine: reading and setting fields, calling methods,
 * waiting, tracing and moving the clock. The fixture registers a small component and builds a yard
 * with two of them, which the scripts reach by object path, type name and index. Drive returns
 * what the script printed, and a failing line comes back as an error whose text the tests check.
 */
#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Cart : Component {
    float speed = 0;
    std::vector<Vec2> stops;
    std::string label;
    Ref<Cart> towed;
    bool isBroken = false;

    // Scripts find fields and methods through the names listed here; one left out could not be
    // reached by a script.
    static void Describe(Type<Cart>& type) { REFLECT(type, speed, stops, label, towed, isBroken, Load); }
    int Load(int crates, const std::string& goods) {
        Log::Info("loaded {}", goods);
        return crates * 2;
    }
    void Update() override {
        transform->Translate(Vec2(speed * Time::Delta(), 0));
        if (isBroken) {
            throw std::runtime_error("the axle broke");
        }
    }
};

class Script : public EngineTest {
protected:
    Script() {
        Register<Cart>();
        // The switched-off cart comes first and is Cart[0], while plain Cart means the active one,
        // whose label is empty.
        Build(R"({"name": "Yard", "children": [
            {"name": "Old cart", "active": false, "Cart": {"label": "rusty"}},
            {"name": "Cart", "tag": "Player", "Cart": {"stops": [[1, 2], [3, 4]], "towed": "Old cart"}}]})");
    }
};

TEST_F(Script, ReachesValuesAndOperations) {
    // Load returns 4 * 2 = 8, which is printed. At speed 6 the trace gains 0.6 each 0.1 seconds,
    // and the script stops at 1.2. The # inside the quotes belongs to the text and starts no
    // remark.
    EXPECT_EQ(Drive(R"(
        expect Cart.count == 2  # Also those that are switched off.
        expect Cart.label == ""
        expect Cart[0].label == "rusty"
        set "Old cart":Cart.label "a # b: [c"
        get Yard/Cart:Cart.towed.label
        set Cart.stops[1].y 7
        get /Yard/Cart:Cart.stops
        expect Cart.stops.count >= 2
        call Cart.Load 4 "hay bales"
        logged "loaded hay"
        set Cart.speed 6
        trace Cart.position.x
        until Cart.position ~ [1.2, 0] 1)"),
              "\"a # b: [c\"\n[[1, 2], [3, 7]]\n8\n0.0  0\n0.1  0.6\n0.2  1.2\n");
}

TEST_F(Script, SaysWhichLineFailedAndWhy) {
    // Each pair holds a bad line and a part of the reason it must give. A path that starts with a
    // slash is taken from the root, so /Cart is not found though Yard/Cart exists.
    for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
             {"jump", "no command \"jump\""},
             {"frames", "expected a count"},
             {"frames 1 2", "found 2"},
             {"wait -1", "expected seconds"},
             {"expect Cart.speed > 1", "wanted Cart.speed > 1, found 0"},
             {"expect Cart.speed ~ 0.06", "found 0"},
             {"expect Cart.speed != \"0\"", "of that kind"},
             {"expect Cart.speed = 0", "one of == !="},
             {"expect Cart.label == rusty", "in JSON"},
             {"expect Cart.sped == 0", "no field \"sped\""},
             {"get Wagon.speed", "no component \"Wagon\""},
             {"get art:Cart.speed", "no object \"art\""},
             {"get /Cart:Cart.speed", "no object \"/Cart\""},
             {"get Cart[2].speed", "only 2 Cart"},
             {"get Cart.velocity", "no Body"},
             {"until Cart.position.x > 1 0.5", "the player is at [0.00, 0.00]"},
             {"logged \"hay\"", "no new line"},
             {"clock \"2030-02-30\"", "expected a time"},
             {"scene 77", "no scene 77"}}) {
        EXPECT_THAT(ErrorOf([&] { Drive("# A remark.\n" + line); }),
                    AllOf(HasSubstr("line 2: " + line), HasSubstr(reason)));
    }
    EXPECT_THAT(ErrorOf([&] { Drive("set Cart.isBroken true\nwait 1"); }),
                AllOf(HasSubstr("line 2"), HasSubstr("Yard/Cart:Cart: the axle broke")));
    // A second of waiting spans many frames, yet the throwing Update is counted as one failure.
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(Script, GoesOnAcrossARestartAndMovesTheClock) {
    Restart();
    Drive(R"(
        clock "2030-01-02 23:59:00"
        scene empty
        expect Scene.name == "empty"
        wait 2
        clock +60)");
    // 23:59:00 plus 2 seconds waited plus 60 added passes midnight by 2 seconds.
    EXPECT_EQ(WallClock::Now().ToString(), "2030-01-03 00:00:02");
}

}  // namespace
}  // namespace engine
