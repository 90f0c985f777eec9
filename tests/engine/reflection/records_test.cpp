/*
 * Converts structs to data and back through the descriptions they give of themselves. Read parses
 * JSON into a Record, and ToValue turns one into a Value that can be compared with the expected
 * data. Strict reading reports whatever does not fit, together with its place, while the other
 * way, meant for stored data, lets it pass.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

// The gap before 4 makes the number of Ice differ from its position in the list.
enum class Form { Water, Ice = 4 };
REFLECT_ENUM(Form, Water, Ice)

struct Slot {
    Form form = Form::Water;
    float weight = 1;

    static void Describe(Type<Slot>& type) { REFLECT(type, form, weight); }
};

struct Record {
    int lives = 3;
    Vec3 place{0};
    Color tint;
    std::vector<Slot> slots;
    std::array<int, 2> pair{};
    std::optional<std::string> title;
    std::map<Form, int> uses;

    static void Describe(Type<Record>& type) {
        REFLECT(type, lives, place, tint, slots, pair, title, uses);
        // Goes through the getter and setter and has no field behind it, so it can be read in but
        // is not written out.
        type.Property<&Record::Hearts, &Record::SetHearts>("hearts");
    }
    int Hearts() const { return lives * 2; }
    void SetHearts(int hearts) { lives = hearts / 2; }
};

Record Read(const char* json, bool strict = true) {
    return FromValue<Record>(Value::Parse(json), strict);
}

TEST(Records, GoToDataAndBack) {
    const Value stored =
        ToValue(Read(R"({"hearts": 10, "place": [0.1, 2], "tint": "#FF000000", "title": "澄\n",
        "slots": [{"form": "Ice"}], "uses": {"Ice": 2}})"));
    // The 10 hearts have become 5 lives, and fields that were not given carry their defaults. An
    // enum is written as its number when it is a value but by name when it is a key.
    EXPECT_EQ(stored, Value::Parse(R"({"lives": 5, "place": [0.1, 2, 0], "tint": [1, 0, 0, 0],
        "slots": [{"form": 4, "weight": 1}], "pair": [0, 0], "title": "澄\n", "uses": {"Ice": 2}})"));
    // Reading the written text again must give the same data, including the 4 that now stands for
    // Ice.
    EXPECT_EQ(ToValue(Read(stored.DumpPretty().c_str(), false)), stored);
}

TEST(Records, StoredDataMayHoldUnknownThingsButRunsNoSetter) {
    const Record record = Read(R"({"gone": 1, "hearts": 40, "slots": [{"form": 9}]})", false);
    // Had the setter run, the 40 hearts would have made 20 lives.
    EXPECT_EQ(record.lives, 3);
    EXPECT_EQ(static_cast<int>(record.slots.at(0).form), 9);
}

TEST(Records, WrongDataNamesItsPlace) {
    // Each message leads from the outer field inwards, as in slots, [1], form. A number fails both
    // for its kind, like 1.5 for an int, and for its size, like 1e60 for a float.
    for (const auto& [json, message] : std::vector<std::pair<const char*, const char*>>{
             {R"({"live": 1})", "no field \"live\""},
             {R"({"lives": 1.5})", "lives: expected a whole number"},
             {R"({"lives": 1e10})", "lives: expected a whole number"},
             {R"({"place": [1]})", "place: expected [x, y]"},
             {R"({"place": [1e60, 0]})", "place: expected a smaller number"},
             {R"({"tint": "#12"})", "tint: expected a colour"},
             {R"({"slots": [{}, {"form": 9}]})", R"(slots: [1]: form: expected one of "Water" "Ice")"},
             {R"({"pair": [1]})", "pair: expected a list of 2"},
             {R"({"uses": {"Fire": 1}})", "uses: Fire: expected one of"},
             {R"({"lives": 1, "lives": 2})", "\"lives\" appears twice"},
             {"{\n\"lives\": }", "line 2"}}) {
        EXPECT_THAT(ErrorOf([&] { Read(json); }), testing::HasSubstr(message)) << json;
    }
    // The parser must give up at a certain depth, since input like this could otherwise exhaust
    // the stack of a recursive one.
    EXPECT_EQ(ErrorOf([] { Value::Parse(std::string(100000, '[')); }), "nested too deeply");
}

}  // namespace
}  // namespace engine
