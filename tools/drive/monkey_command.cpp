/*
 * Plays the game at random for a given time, to find places where it throws or offers no way on.
 * Each round lists the controls that a finger can reach, notes the active scene, does one random
 * thing and lets a few frames pass. Time is the engine's unscaled time, so it advances through the
 * frames that the fidgets run. At the end it prints the indexes of the scenes that it saw.
 */
#include <set>

#include <fmt/ranges.h>

#include "drive/commands.h"
#include "drive/screen.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input_feed.h"
#include "engine/input/text_input.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"

namespace drive {

using namespace engine;

namespace {

// Repeats are weights: D is drawn 3 times in 14 and Space twice, the others once each.
constexpr std::array keys{"A", "D", "D",      "D",      "Space", "Space", "J",
                          "K", "L", "Escape", "Return", "Up",    "Down",  "Backspace"};
constexpr std::array texts{"1", "-3.5", "1e39", "nan", "0", " ", "../..", "水のしずく", "<b>", "99999999999"};

/// Where the controls are that a finger could work now.
std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const Selectable* control : FindAll<Selectable>()) {
        // The try is inside the loop, so a control that TouchPoint refuses is left out without
        // losing the rest.
        try {
            if (control->IsInteractable()) {
                points.push_back(TouchPoint(*control->object));
            }
        } catch (const DataError&) {
            // It is covered, or off the screen.
        }
    }
    return points;
}

/// Does one thing that a careless player might.
void Fidget(Driver& driver, RandomStream& random, const std::vector<Vec2>& controls) {
    const auto anywhere = [&] { return Vec2{random.Unit(), random.Unit()} * Vec2(App().screenSize); };
    // Without an active text field, 0 to 2 start at a control if there is one, 3 to 6 anywhere; 0,
    // 5 and 6 drag. Then 7 and 8 press a key, and 9 lets go of everything and turns the wheel.
    // With a text field, the even choices type instead.
    const size_t choice = random.Index(10);
    if (TextInput::IsActive() && choice % 2 == 0) {
        InputFeed::Text(texts[random.Index(texts.size())]);
    } else if (choice < 7) {
        const Vec2 from =
            choice < 3 && !controls.empty() ? controls[random.Index(controls.size())] : anywhere();
        const bool drags = choice == 0 || choice > 4;
        const Vec2 to = drags ? anywhere() : from;
        Stroke(driver, from, to, drags ? 6 : 0);
    } else if (choice < 9) {
        // The key is not released here. It stays held across later fidgets until choice 9 or the
        // end of the command, so keys can overlap.
        InputFeed::KeyDown(Key(keys[random.Index(keys.size())]));
    } else {
        InputFeed::ReleaseAll();
        InputFeed::Wheel(random.Range(-2, 2));
    }
    driver.Frames(1 + static_cast<int>(random.Index(20)));
}

void Monkey(Driver& driver, Words& words) {
    constexpr double longestWithoutControls = 60;
    const double end = Time::UnscaledNow() + words.Json("seconds").AsNumber();
    // A stream of its own, seeded by one draw from the shared numbers, keeps the number of fidgets
    // from shifting what the game draws.
    RandomStream random(Random().Bits());
    std::set<int> scenes;
    double lastControl = Time::UnscaledNow();
    while (Time::UnscaledNow() < end) {
        const std::vector<Vec2> controls = ReachableControls();
        if (!controls.empty()) {
            // Any reachable control restarts the wait, so only 60 unbroken seconds without one
            // count as a dead end.
            lastControl = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - lastControl > longestWithoutControls) {
            throw DataError(fmt::format("there is no way on in {}", Scenes::ActiveName()));
        }
        scenes.insert(Scenes::ActiveIndex());
        Fidget(driver, random, controls);
    }
    // Leaves no key or finger down for the commands that follow.
    InputFeed::ReleaseAll();
    driver.Print(fmt::format("scenes {}", scenes));
}

}  // namespace

void DefineMonkeyCommand(Driver& table) {
    table.Define("monkey", Monkey);
}

}  // namespace drive
