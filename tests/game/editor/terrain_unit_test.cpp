/*
 * Places terrain units in the editor from ready-made or random outlines and checks three things:
 * that a bad outline is brought into bounds, that undo, redo and reload give back the exact saved
 * bytes, and that stale commands change nothing. The random streams have fixed seeds, so a failing
 * run can be repeated. Undo and redo go through the shared CommandManager.
 */
#include "game/editor/terrain/terrain_unit.h"

#include <random>

#include "engine/core/files.h"
#include "engine/geometry/polygon.h"
#include "game/editor/commands/command_manager.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"
#include "support/sandbox.h"

namespace {

using Outline = std::vector<TerrainUnit::TerrainPointData>;

class TerrainInEditor : public Sandbox {
protected:
    TerrainInEditor() { Drive("scene 33\nframes 2\nkey press Escape\nframes 3"); }

    // Every terrain gets the same id, 900, so one has to be removed before the next is placed. The
    // cast to a reference throws if the unit isn't a terrain.
    static TerrainUnit& Place(const Outline& outline) {
        return dynamic_cast<TerrainUnit&>(*EditMap::Instance().CreateEditUnitByData(
            id, EditUnitType::Terrain, {0, 0, 0}, UnitRecord::Of(outline), true));
    }

    static std::string SavedBytes() {
        EXPECT_TRUE(EditMap::Instance().Saver().Save("terrain.es3"));
        return Files::Read("terrain.es3");
    }

    // A reach of 0 puts all points on the origin, and the fixed seed gives the same outline for
    // the same arguments.
    static Outline Scribble(int count, float reach, TangentMode mode) {
        std::mt19937 random(1);
        std::uniform_real_distribution<float> coordinate(-reach, reach);
        Outline outline(count);
        for (auto& point : outline) {
            point = {{coordinate(random), coordinate(random), 0}, mode};
        }
        return outline;
    }

    static constexpr int id = 900;
};

TEST_F(TerrainInEditor, AStrangersOutlineIsRepairedOrLeftOut) {
    using enum TangentMode;
    // Beside each outline stands the number of points it should end with: none or two are too few
    // to enclose an area and become 4, 5000 are cut to mostPoints, and points that coincide or lie
    // far out keep their number.
    const std::pair<Outline, int> cases[] = {
        {{}, 4},
        {Scribble(2, 5, Straight), 4},
        {Scribble(5, 0, Continuous), 5},
        {{{{0, 0, 0}}, {{4, 4, 0}}, {{4, 0, 0}}, {{0, 4, 0}}, {{-1, 2, 0}}}, 5},
        {{{{1e30f, 0, 0}, Continuous, Vec3(-1e30f), Vec3(1e30f)}, {{0, 1e30f, 0}}, {{0, 0, 1e30f}}}, 3},
        {Scribble(5000, 200, Straight), TerrainUnit::mostPoints},
        {Scribble(5000, 200, Continuous), TerrainUnit::mostPoints},
        {Scribble(5000, 20, Continuous), TerrainUnit::mostPoints},
    };
    for (const auto& [outline, pointCount] : cases) {
        TerrainUnit& terrain = Place(outline);
        Drive("overview " + Files::Resolve("terrain.png").string() + " -20 -20 20 20\nframes 2");
        EXPECT_EQ(terrain.PointCount(), pointCount);
        for (const Ring& ring : terrain.GetComponent<Spline>()->Rings()) {
            EXPECT_LT(Length(BoundsOf(ring).Size()), 1500);
        }
        EditMap::Instance().RemoveEditUnit(&terrain);
    }
}

TEST_F(TerrainInEditor, UndoRedoAndReloadKeepTheSavedBytes) {
    TerrainUnit& terrain = Place(Scribble(5, 6, TangentMode::Continuous));
    terrain.EnterEditTerrain();
    const std::string before = SavedBytes();
    std::mt19937 random(2);
    for (int edit = 0; edit < 40; ++edit) {
        terrain.SetPointIndex(random() % terrain.PointCount());
        switch (random() % 4) {
            case 0:
                terrain.AddPoint();
                break;
            case 1:
                terrain.RemoveCurrentPoint();
                break;
            case 2:
                terrain.ChangePointMode(static_cast<TangentMode>(random() % 2));
                break;
            default:
                terrain.SetPoint(Vec2(random() % 100, random() % 100) / 7.f);
        }
    }
    const std::string after = SavedBytes();
    ASSERT_NE(after, before);

    CommandManager& commands = CommandManager::Instance();
    // Undoing goes down to an empty history, so this also requires that nothing done before the
    // first save left a command that changes the map.
    while (commands.UndoCount() > 0) {
        commands.Undo();
    }
    EXPECT_EQ(SavedBytes(), before);
    while (commands.RedoCount() > 0) {
        commands.Redo();
    }
    EXPECT_EQ(SavedBytes(), after);
    Drive("call SaveMap.Load \"terrain.es3\"\nframes 2");
    EXPECT_EQ(SavedBytes(), after);
}

TEST_F(TerrainInEditor, ACommandWhosePointHasGoneChangesNothing) {
    TerrainUnit& terrain = Place(Scribble(6, 6, TangentMode::Straight));
    terrain.SetPointIndex(5);
    terrain.SetPoint({1, 1});
    terrain.AddPoint();
    terrain.RemoveCurrentPoint();
    terrain.ApplyRecord(UnitRecord::Of(Scribble(3, 6, TangentMode::Straight)));
    // The outline now has points 0 to 2, while the three recorded edits began at point 5, so each
    // undo and redo meets a point that is gone.
    const std::string before = SavedBytes();
    for (const char* step : {"Undo", "Undo", "Undo", "Redo", "Redo", "Redo"}) {
        Drive(std::string("call CommandManager.") + step);
        EXPECT_EQ(SavedBytes(), before) << step;
    }
}

}  // namespace
