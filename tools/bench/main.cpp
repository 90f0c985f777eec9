// Measures the game without a window. docs/performance.md has the method and the results.

#include <array>
#include <charconv>
#include <iostream>
#include <memory>

#include "app/launch.h"
#include "bench/measures.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/temporary_folder.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stages.h"
#include "engine/storage/save_file.h"
#include "game/core/scene_indexes.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"

using namespace bench;

namespace {

constexpr int levelCount = 25;

/// A run of the game, in which every frame is also made into a draw list, and measured.
class Run {
public:
    /// The frames of a scene's first second, which load it and first paint its pictures.
    static constexpr size_t settling = 60;

    // `frames`, `waits`, `allocations` and `drawCalls` gain one value per call of `Frame`, and
    // `steps` one per run of the physics stage. `frames` and `steps` are in processor time,
    // `waits` in wall time.
    Samples frames, waits, steps, allocations, drawCalls;
    /// Stepped after the game's world in every frame, while they are set.
    std::array<BareWorld*, 3> alongside{};
    // Index i belongs to `alongside[i]`, and gains nothing while that pointer is null.
    std::array<Samples, 3> alongsideSteps;
    // Declared before `_launch`, so it is built before the engine starts and destroyed after it.
    // It captures `this`, so a `Run` has to stay where it was made.
    drive::Driver driver{[this] { Frame(); }, [](std::string_view) {}};

    Run() {
        _launch.settings = {_data.GetPath(), Assets::ProgramFolders(true)};
        _engine = &_launch.Start();
        Stages& stages = Service<Stages>();
        stages.On(Stage::Physics, [this] { _stepStart = CpuMilliseconds(); });
        // Asking for the physics world between the two registrations puts its step between the two
        // clock readings. Asked for earlier, it would fall outside them.
        Service<PhysicsWorld>();
        stages.On(Stage::Physics, [this] { steps.values.push_back(CpuMilliseconds() - _stepStart); });
        // Registered after the second reading, so the copies add nothing to `steps`. They do add
        // to `frames`, because they run inside the engine's frame.
        stages.On(Stage::Physics, [this] {
            for (size_t i = 0; i < alongside.size(); ++i) {
                if (alongside[i]) {
                    alongsideSteps[i].values.push_back(alongside[i]->Step());
                }
            }
        });
        _launch.LoadFirstScene();
        driver.Frames(60);
    }

    // Empties the samples but leaves `alongside` set, so copies go on being stepped.
    void Forget() {
        frames = waits = steps = allocations = drawCalls = {};
        alongsideSteps = {};
    }

    void Report(std::string_view name) const {
        // The widths and the order of the columns match the heading that `main` prints, so the two
        // have to change together. The second figure leaves out the first 60 frames and needs a
        // run longer than that; a quantile of 1 is the worst frame.
        fmt::print("{:<22} {:>8.3f} {:>8.3f} {:>8.3f} {:>8.3f} {:>10.3f} {:>12.0f} {:>11.0f}\n", name,
                   frames.Mean(), frames.Mean(settling), frames.Quantile(0.99), frames.Quantile(1),
                   waits.Quantile(1), allocations.Quantile(0.5), drawCalls.Quantile(1));
    }

private:
    void Frame() {
        const int64_t before = Allocations();
        const double start = CpuMilliseconds();
        const double wallStart = WallMilliseconds();
        _engine->Frame(drive::Driver::frameTime);
        // Composing the draw list is part of the measured frame, and the number of batches is
        // taken as the number of draw calls.
        const size_t batches = Service<Display>().Compose().Batches().size();
        // Read before the results below are stored, so that growth of these four vectors is not in
        // the frame's cost.
        const double cost = CpuMilliseconds() - start;
        waits.values.push_back(WallMilliseconds() - wallStart);
        allocations.values.push_back(Allocations() - before);
        frames.values.push_back(cost);
        drawCalls.values.push_back(batches);
    }

    TemporaryFolder _data;
    Launch _launch;
    Engine* _engine;
    double _stepStart = 0;
};

/// The frames include those that first paint a picture or a glyph.
void MeasureLevel(int level) {
    const std::string solution = Files::Read(fmt::format(SOLUTION_FOLDER "/level-{:02}.drive", level));
    Run run;
    // Drops the 60 frames that the constructor ran, so that the first sample is the solution's
    // first frame and `settling` counts from there.
    run.Forget();
    // A line that fails throws, which ends the whole benchmark with status 1 through the handler
    // in `main`.
    run.driver.Run(solution);
    run.Report(fmt::format("level {}", level));
}

/// Every kind of unit in turn, as the palette makes it, on a grid around the player's platform.
MapFile MixedMap(int count) {
    constexpr int rows = 16;
    constexpr float spacing = 6;
    MapFile map;
    const auto add = [&map](EditUnitType kind, Vec2 position) {
        // Ids run from 1 without gaps, and each unit gets one default record, so that `units` and
        // `records` stay the same length.
        const int id = static_cast<int>(map.units.size()) + 1;
        map.units.push_back({id, std::to_string(id), std::string(EnumName(kind)), Vec3(position, 0)});
        map.records.emplace_back();
    };
    add(EditUnitType::Player, {0, 1.5f});
    add(EditUnitType::PlatformType1, {0, 0});
    // The table belongs to the editor, so its scene has to be loaded before this is called.
    const auto& kinds = EditMap::Instance().editUnitTemplateTable->UnitsDic;
    // Runs until the map has `count` units, counting the player and the platform, and not for a
    // fixed number of places. With 1000 units, 998 come from the grid, and i goes up to 1002
    // because five places are skipped.
    for (int i = 0; std::ssize(map.units) < count; ++i) {
        // Whole-number division fills columns of 16. With 1000 units, the first place is (0 - 31,
        // 0 - 8) * 6 = (-186, -48).
        const Vec2 place = Vec2(i / rows - count / rows / 2, i % rows - rows / 2) * spacing;
        // Keeps the origin and its four direct neighbours free, as these lie at most 6 away. A
        // diagonal neighbour, at about 8.5, is used.
        if (Length(place) > spacing) {
            // Takes the kinds in the table's order and starts again after the last; the table must
            // not be empty.
            add(std::next(kinds.begin(), i % kinds.size())->first, place);
        }
    }
    return map;
}

void MeasureMap(int count) {
    constexpr int measuredFrames = 600;
    Run run;
    Scenes::LoadNow(scenes::workshopEdit);
    run.driver.Frames(10);
    // Written only now, because `MixedMap` reads the kinds from the editor that the scene has just
    // brought up.
    Files::Write(MapPaths::Draft("mixed"), MixedMap(count).Write().Bytes());
    SaveMap& saver = EditMap::Instance().Saver();
    const auto load = [&] {
        const double start = CpuMilliseconds();
        saver.Load(MapPaths::Draft("mixed"));
        // At least one frame passes before the first question. The time holds everything those
        // frames do, not the loading alone.
        do {
            run.driver.Frames(1);
        } while (saver.IsLoading());
        return CpuMilliseconds() - start;
    };
    const double loadTime = load();
    // Lets one second pass unmeasured, then reports on 600 frames under a name such as "1000
    // units, editing".
    const auto measure = [&](std::string_view mode) {
        run.driver.Frames(60);
        run.Forget();
        run.driver.Frames(measuredFrames);
        run.Report(fmt::format("{} units, {}", count, mode));
    };
    measure("editing");
    EditUI::Instance().SetMapName("mixed");
    EditMap::Instance().SwitchEditOrRun();
    run.driver.Frames(60);
    b2World& world = Service<PhysicsWorld>().native;
    const WorldCount before = CountOf(world);
    using Sleep = BareWorld::Sleep;
    const std::array sleeps{Sleep::KeepAwake, Sleep::Natural, Sleep::Mirrored};
    std::array<BareStep, 3> alone;
    std::vector<std::unique_ptr<BareWorld>> bare;
    std::array<WorldCount, 3> bareFrom;
    // No frame of the game runs inside this loop, so all the copies start from the same state of
    // the world.
    for (size_t i = 0; i < sleeps.size(); ++i) {
        // Alone, the mirrored copy would take from a game that stands still.
        if (sleeps[i] != Sleep::Mirrored) {
            alone[i] = BareStepMilliseconds(world, measuredFrames, sleeps[i]);
        }
        bare.push_back(std::make_unique<BareWorld>(world, sleeps[i]));
        // Keeps the costly first step out of the later samples, and gives `bareFrom` its contacts.
        bare[i]->Step();
        bareFrom[i] = bare[i]->Count();
    }
    measure("playing");
    // Has to be read before the `Forget` below, which empties `steps`.
    const double step = run.steps.Mean();
    const WorldCount after = CountOf(world);

    // Stepped in the same frames, the copies lose their data from the caches to the rest of the frame, as the
    // game's world does.
    run.Forget();
    run.alongside = {bare[0].get(), bare[1].get(), bare[2].get()};
    run.driver.Frames(measuredFrames);
    // Later frames no longer step the copies; their samples stay for the report.
    run.alongside = {};
    const auto describe = [](const WorldCount& from, const WorldCount& to) {
        return fmt::format("{} bodies, awake {} then {}, contacts {} then {}, {} hinges", from.bodies,
                           from.awake, to.awake, from.contacts, to.contacts, from.joints);
    };
    fmt::print("  load {:.0f} ms; physics step {:.3f} ms; {}\n", loadTime, step, describe(before, after));
    const WorldCount gameTo = CountOf(world);
    fmt::print("  in the frames below, the game's step {:.3f} ms, awake {} then {}\n", run.steps.Mean(),
               after.awake, gameTo.awake);
    // One index ties together `sleeps`, `alone`, `bare`, `bareFrom`, the samples and the labels
    // below, so a new mode needs a place in each, in the same order.
    for (size_t i = 0; i < sleeps.size(); ++i) {
        const std::string byItself =
            sleeps[i] == Sleep::Mirrored
                ? std::string()
                : fmt::format("alone {:.3f} ms, awake {} then {}; ", alone[i].milliseconds,
                              alone[i].start.awake, alone[i].end.awake);
        fmt::print("  bare Box2D, {}: {}in the same frames {:.3f} ms, awake {} then {}\n",
                   std::array{"what was awake kept awake", "left to sleep", "awake as the game's"}[i],
                   byItself, run.alongsideSteps[i].Mean(), bareFrom[i].awake, bare[i]->Count().awake);
    }
    const double leaving = CpuMilliseconds();
    Scenes::LoadNow(scenes::home);
    fmt::print("  leaving the map {:.0f} ms\n", CpuMilliseconds() - leaving);
}

/// With real drawing, in software OpenGL where there is no graphics card.
void MeasureMemory() {
    constexpr int changes = 200;
    Run run;
    const auto visit = [&run](int level) {
        Scenes::LoadNow(level);
        run.driver.Frames(5);
        // Reading it back makes the driver finish, as showing it in a window would.
        Service<Display>().ReadScreen();
        // Keeps the samples from piling up over 251 visits, which would show up as growth in
        // memory.
        run.Forget();
    };
    visit(1);
    const double inLevel = ResidentMebibytes();
    // Two rounds through all the levels, so that what is loaded once and kept is already in the
    // figure taken next.
    for (int i = 0; i < levelCount * 2; ++i) {
        visit(1 + i % levelCount);
    }
    const double afterAll = ResidentMebibytes();
    // Eight more rounds. Both this loop and the one before end in level 25, so the two figures
    // compare the same scene.
    for (int i = 0; i < changes; ++i) {
        visit(1 + i % levelCount);
    }
    fmt::print(
        "resident: {:.0f} MiB in level 1, {:.0f} MiB after all levels, {:+.1f} MiB after {} more changes\n",
        inLevel, afterAll, ResidentMebibytes() - afterAll, changes);
}

}  // namespace

// Returns 0 on success, 1 for an exception and 2 for arguments it cannot use.
int main(int argumentCount, char** arguments) try {
    const std::string_view only = argumentCount > 1 ? arguments[1] : "";
    if (!only.empty() && only != "levels" && only != "maps" && only != "memory") {
        std::cerr << "clearwell-bench: there is no part " << only
                  << "; give levels, maps or memory, or none\n";
        return 2;
    }
    // One level alone, for a profiler.
    int level = 0;
    if (argumentCount > 2) {
        const std::string_view number = arguments[2];
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
        // `from_chars` stops at the first character that is no digit, so "7x" parses as 7 and is
        // refused only because `end` is not the end of the text.
        if (only != "levels" || argumentCount > 3 || error != std::errc() ||
            end != number.data() + number.size() || level < 1 || level > levelCount) {
            std::cerr << "clearwell-bench: only levels takes a further argument, a level from 1 to "
                      << levelCount << '\n';
            return 2;
        }
    }
    // In a full run this goes first, so its figures hold nothing left behind by the other parts.
    if (only.empty() || only == "memory") {
        MeasureMemory();
    }
    if (only == "memory") {
        return 0;
    }
    fmt::print("{:<22} {:>8} {:>8} {:>8} {:>8} {:>10} {:>12} {:>11}\n", "frame", "mean ms", "from 1 s",
               "p99 ms", "worst", "worst wait", "allocations", "draw calls");
    if (only.empty() || only == "levels") {
        // Level 7 gives a single pass, from 7 to 7; level 0 stands for none chosen and gives 1 to
        // 25.
        for (int each = level ? level : 1; each <= (level ? level : levelCount); ++each) {
            MeasureLevel(each);
        }
    }
    if (only.empty() || only == "maps") {
        MeasureMap(1000);
        MeasureMap(5000);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
