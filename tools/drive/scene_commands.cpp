/*
 * Commands that change scenes, pass time, and read, change or check values in the running game.
 * Words are turned into a Target or a Condition, which does the looking up, and a failed check
 * throws DataError with a message that says what was found. Time passes only through the driver's
 * frames: durations in seconds become whole frames, and the wall clock is set separately.
 */
#include "drive/commands.h"
#include "drive/condition.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace drive {

using namespace engine;

namespace {

// Rounds to the nearest whole frame, so a duration under half a frame becomes none at all.
int FramesIn(double seconds) {
    return RoundToInt(seconds / Driver::frameTime);
}

void LoadScene(Driver& driver, Words& words) {
    Scenes::LoadNow(words.Text("a scene's index or name"));
    // One frame lets the new scene run before the next command looks at it.
    driver.Frames(1);
}

void SetClock(Driver&, Words& words) {
    const std::string text = words.Text("a time, or +SECONDS");
    if (text.starts_with('+') || text.starts_with('-')) {
        // JSON allows no leading plus, so that is cut off while a minus stays as the sign: "+90"
        // parses as 90 and "-90" as -90.
        WallClock::Set(WallClock::Now().AddSeconds(Value::Parse(text.substr(text[0] == '+')).AsNumber()));
    } else if (const auto time = DateTime::Parse(text)) {
        WallClock::Set(*time);
    } else {
        throw Value(text).Unexpected("a time like \"2030-01-02 03:04:05\"");
    }
}

void Spawn(Driver&, Words& words) {
    const Template source(words.Text("a template"));
    const Vec2 position = words.Point();
    const std::string name = words.IsDone() ? "" : words.Text("a name");
    // Place and name are given in the callback of Instantiate rather than after it returns.
    // Without a name, the copy keeps the one it came with.
    Instantiate(source, nullptr, [&](SceneObject& copy) {
        copy.transform->SetPosition(position);
        copy.name = name.empty() ? copy.name : name;
    });
}

void Set(Driver&, Words& words) {
    // Word keeps the quotes, which Target itself removes from the object's name.
    const Target target(words.Word("a target"));
    target.Set(words.Json("a value"));
}

void Call(Driver& driver, Words& words) {
    const Target target(words.Word("a target"));
    std::vector<Value> arguments;
    // Every remaining word is one argument, so a list must be written in brackets to count as a
    // single one.
    while (!words.IsDone()) {
        arguments.push_back(words.Json("a value"));
    }
    // An operation that returns null prints nothing.
    if (const Value result = target.Call(arguments); !result.IsNull()) {
        driver.Print(result.Dump());
    }
}

// Checks once, at this moment, and runs no frame. Until is the one that waits.
void Expect(Driver&, Words& words) {
    if (const auto objection = Condition(words).Objection()) {
        throw DataError(*objection);
    }
}

std::string WhereThePlayerIs() {
    const SceneObject* player = FindWithTag("Player");
    if (!player) {
        return "";
    }
    const Vec3 position = player->transform->Position();
    return fmt::format("; the player is at [{:.2f}, {:.2f}]", position.x, position.y);
}

void Until(Driver& driver, Words& words) {
    const Condition condition(words);
    const double seconds = words.Seconds();
    // The condition is tested before each frame and once more after the last, so a limit of 3
    // frames gives 4 tests, and a limit of 0 still gives one. The loop ends as soon as there is no
    // objection.
    for (int left = FramesIn(seconds); const auto objection = condition.Objection(); --left) {
        if (left == 0) {
            throw DataError(fmt::format("after {} s: {}{}", seconds, *objection, WhereThePlayerIs()));
        }
        driver.Frames(1);
    }
    // Reached only on success. The lag imitates a script that reacts late, and shows whether it
    // depends on exact timing.
    driver.Frames(driver.lag);
}

void RequireLogged(Driver& driver, Words& words) {
    if (const std::string text = words.Text("a text"); !driver.Logged(text)) {
        throw DataError(fmt::format("no new line of the log contains \"{}\"", text));
    }
}

void Trace(Driver& driver, Words& words) {
    std::vector<Target> targets;
    while (!words.IsDone()) {
        // Without any targets, the driver is handed an empty list.
        targets.emplace_back(words.Word("a target"));
    }
    driver.Trace(std::move(targets));
}

}  // namespace

void DefineSceneCommands(Driver& table) {
    table.Define("scene", LoadScene);
    table.Define("frames", [](Driver& driver, Words& words) { driver.Frames(words.Int("a count")); });
    table.Define("wait", [](Driver& driver, Words& words) { driver.Frames(FramesIn(words.Seconds())); });
    table.Define("clock", SetClock);
    table.Define("spawn", Spawn);
    table.Define("get", [](Driver& driver, Words& words) {
        driver.Print(Target(words.Word("a target")).Get().Dump());
    });
    table.Define("set", Set);
    table.Define("call", Call);
    table.Define("expect", Expect);
    table.Define("until", Until);
    table.Define("logged", RequireLogged);
    table.Define("trace", Trace);
}

}  // namespace drive
