/*
 * Drives the map editor as a user would: it fills a map through palette drags, panel controls or a
 * map file built in memory, then compares saved bytes or reads values back through scripts. Saving
 * and loading share one draft file, which Saved writes and LoadBytes overwrites and loads, so
 * equal bytes stand for equal maps. Enter has to come first, since it opens the editor and names
 * the map. Play adds a floor, loads the entries and switches to play, where the scripts work the
 * units.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/editor/commands/command_manager.h"
#include "game/editor/edit_map.h"
#include "game/editor/handles/handles.h"
#include "game/editor/panels/edit_unit_detail_ui.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/editor/screens/palette.h"
#include "support/sandbox.h"

namespace {

/// A unit of a map file. Units get their ids from 2 on, after the player.
struct Entry {
    std::string kind;
    Vec2 position;
    std::string recordType;
    std::string record;
};

class Editor : public Sandbox {
protected:
    Editor() { Enter(); }

    // The preference is set before the scene opens, and the name Test has to match the one in
    // Draft, where the tests save and load.
    void Enter() {
        Preferences::SetInt(EditMap::FirstEditMapKey, 1);
        Open("33");
        Wait(0.6);
        EditUI::Instance().SetMapName("Test");
    }

    static SaveMap& Saver() { return EditMap::Instance().Saver(); }
    static std::string Draft() { return MapPaths::Draft("Test"); }

    // Writes the open map over the draft, so bytes put there by LoadBytes, even refused ones, are
    // gone afterwards and the result shows the map in memory.
    static std::string Saved() {
        EXPECT_TRUE(Saver().Save(Draft()));
        return Files::Read(Draft());
    }

    bool LoadBytes(const std::string& bytes) {
        Files::Write(Draft(), bytes);
        // The verdict is kept before the wait, because loading can go on while the flag is up;
        // callers should look at the map only after LoadBytes returns.
        const bool isLoaded = Saver().Load(Draft());
        Drive("until SaveMap._isLoading == false 10\nframes 2");
        return isLoaded;
    }

    void Load(const std::vector<Entry>& entries) {
        MapFile map;
        map.units.push_back({1, "Player0", "Player", {0, 0.62f, 0}});
        map.records.emplace_back();
        for (const Entry& entry : entries) {
            // The player already holds id 1, so the first entry gets 1 + 1 = 2. Units and records
            // are pushed in pairs to keep their indexes equal, so the player needs an empty record
            // too.
            const int id = static_cast<int>(map.units.size()) + 1;
            map.units.push_back({id, std::to_string(id), entry.kind, Vec3(entry.position, 0)});
            map.records.push_back(
                {entry.recordType, entry.record.empty() ? Value() : Value::Parse(entry.record)});
        }
        ASSERT_TRUE(LoadBytes(map.Write().Bytes()));
    }

    /// On a floor whose top is y = 0, which takes the id 2.
    void Play(std::vector<Entry> entries) {
        Enter();
        // The floor's place in front moves the callers' entries up to ids from 3: a platformId of
        // 3 in a record names the first entry passed in.
        entries.insert(
            entries.begin(),
            {"Terrain",
             {0, -1.5f},
             "TerrainUnit.TerrainPointData[]",
             R"([{"position": [-30, 0, 0]}, {"position": [-30, 1, 0]}, {"position": [30, 1, 0]}, {"position": [30, 0, 0]}])"});
        Load(entries);
        SwitchMode();
    }

    void SwitchMode() {
        Drive("call EditMap.SwitchEditOrRun\nuntil SaveMap._isLoading == false 10\nwait 0.6");
    }

    void DragOut(const EditUnitUI& item, Vec2Int to) {
        // The last four letters of the page name give way to Tab, so a page ABCDPage would be
        // opened by ABCDTab. The tab is tapped first because the item may sit on a hidden page.
        const std::string& page = item.transform->Parent()->object->name;
        Drive(fmt::format("tap {}Tab\ndrag {}/{} {} {}\nwait 0.6", page.substr(0, page.size() - 4), page,
                          item.object->name, to.x, to.y));
    }

    /// Gives another value to one of the open panel's controls; false where it has no more.
    bool WorkControl(size_t index, const std::string& number) {
        const auto controls = FindFirst<EditUnitDetailUI>()->GetComponentsInChildren<Selectable>();
        if (index >= controls.size()) {
            return false;
        }
        // A control of another kind is left alone but still counts as worked, so a loop over the
        // indexes doesn't stop at it.
        if (auto* field = dynamic_cast<InputField*>(controls[index])) {
            field->onEndEdit.Invoke(number);
        } else if (auto* list = dynamic_cast<Dropdown*>(controls[index])) {
            list->SetValue((list->GetValue() + 1) % list->Options().size());
        } else if (auto* toggle = dynamic_cast<Toggle*>(controls[index])) {
            toggle->SetIsOn(!toggle->IsOn());
        }
        Frames(1);
        return true;
    }
};

TEST_F(Editor, EveryKindIsPlacedChangedPlayedAndKept) {
    const auto palette = FindAll<EditUnitUI>(Inactive::Include);
    EXPECT_EQ(palette.size(), 28);
    for (int number = 4; const EditUnitUI* item : palette) {
        SCOPED_TRACE(item->object->name);
        DragOut(*item, {400, 150});
        EditUnit& unit = *EditMap::Instance().currentEditUnit;
        ASSERT_EQ(EnumName(unit.editUnitType), item->object->name);
        const UnitRecord before = unit.SaveRecord();
        // The numbers run from 5 for the first item to 32 for the 28th. WorkControl puts the
        // number in every input field, the one for x included, so the position check below also
        // shows that the fields reached the unit.
        const std::string text = std::to_string(++number);
        for (size_t control = 0; WorkControl(control, text); ++control) {
        }
        EXPECT_NEAR(unit.transform->Position().x, number, 0.001);
        EXPECT_TRUE(unit.SaveRecord() != before || unit.editUnitType == EditUnitType::Box ||
                    unit.editUnitType == EditUnitType::Terrain);
        Drive("call CameraFollow2D.FocusPosition [0, 0, 0]");
    }
    const std::string saved = Saved();
    SwitchMode();
    Wait(3);
    SwitchMode();
    EXPECT_EQ(Saved(), saved);

    Restart();
    Enter();
    ASSERT_TRUE(LoadBytes(saved));
    EXPECT_EQ(Saved(), saved);
}

TEST_F(Editor, UndoingRandomEditsRestoresTheSavedBytes) {
    RandomStream random(7);
    const auto palette = FindAll<EditUnitUI>(Inactive::Include);
    for (int round = 0; round < 6; ++round) {
        const std::string before = Saved();
        // Not every try adds a command, for instance when a control index is past the end of the
        // panel, so the steps to undo are taken from the change in the count and not from the 25
        // tries.
        const int earlier = CommandManager::Instance().UndoCount();
        for (int edit = 0; edit < 25; ++edit) {
            const auto units = EditMap::UnitsOf<EditUnit>();
            EditMap::Instance().FocusEditUnit(*units[random.Index(units.size())], false);
            Frames(2);
            const size_t choice = random.Index(8);
            // Of eight choices, 0 and 1 place a unit, 2 removes the focused one if a remove handle
            // is found, and the rest, with 2 where there is no handle, change a control.
            if (choice < 2) {
                DragOut(*palette[random.Index(palette.size())],
                        {300 + random.Index(600), 60 + random.Index(400)});
            } else if (choice == 2 && FindFirst<RemoveHandle>()) {
                FindFirst<RemoveHandle>()->ExitDrag();
            } else {
                WorkControl(random.Index(10), std::to_string(random.Index(9)));
            }
        }
        const std::string after = Saved();
        const int edits = CommandManager::Instance().UndoCount() - earlier;
        // Undo has to come first: it takes the map back to before, and only from there does the
        // same number of redos lead to after.
        for (const auto& [button, expected] : {std::pair{"Undo", before}, {"Redo", after}}) {
            for (int step = 0; step < edits; ++step) {
                Drive(fmt::format("tap History/{}", button));
            }
            ASSERT_EQ(Saved(), expected) << button << " in round " << round;
        }
        SwitchMode();
        SwitchMode();
        Drive("call CameraFollow2D.FocusPosition [0, 0, 0]");
    }
}

TEST_F(Editor, OlderBareRecordsLoad) {
    const std::string pair = UnitRecord::Of(Vec2()).type;
    const std::string single = UnitRecord::Of(0.f).type;
    Load({{"CleanWater", {9, 0}, pair, "[5, 6]"},
          {"Broken", {9, 0}, pair, "[12, -20]"},
          {"Rebound", {9, 0}, pair, "[15, 40]"},
          {"Rain", {9, 0}, single, "7"},
          {"Light", {9, 0}, single, "1.5"},
          {"Rubbish", {9, 0}, single, "-30"},
          {"Wind", {9, 0}, single, "90"}});
    // A pair is split over two values: Broken's [12, -20] gives a MinVelocity of 12 and an angle
    // of 20. The minus sign goes for both Broken and Rubbish.
    Drive(R"(expect WaterSurface.size ~ [5, 6]
             expect ExplodeOnCollision.MinVelocity == 12
             expect BrokenUnit.angle ~ 20
             expect SpringMushroom.maxLimitVelocity == 15
             expect ReboundUnit.angle ~ 40
             expect AcidRain:ParticleSystem.duration == 7
             expect DamageLight.falseTime == 1.5
             expect RubbishUnit.angle ~ 30
             expect WindUnit.angle ~ 90)");
}

TEST_F(Editor, ADamagedFileLeavesTheOpenMap) {
    const std::string open = Saved();
    // The files go wrong in different ways: nothing at all, cut in half, a list at the top, a
    // wrong type, a position of 1e30 that a float can hold, 1e999 that not even a double can, and
    // the open map followed by 20 << 20 = 20,971,520 blanks.
    const std::string cases[] = {
        "",
        open.substr(0, open.size() / 2),
        "[]",
        R"({"UnitIndexs": {"type": "int", "value": 3}})",
        R"({"UnitIndexs": {"type": "UnitIndex[]", "value": [{"type": "Box", "position": [1e30, 0, 0]}]}})",
        R"({"UnitIndexs": {"type": "UnitIndex[]", "value": [{"type": "Box", "position": [1e999, 0, 0]}]}})",
        open + std::string(20 << 20, ' ')};
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(LoadBytes(bytes)) << bytes.substr(0, 100);
        EXPECT_EQ(Saved(), open);
    }
}

TEST_F(Editor, AStrangersRingsAndNumbersAreRepaired) {
    const std::string platform = "PlatformUnit.PlatformUnitData";
    // After the floor the platforms get the ids 3 and 4 and each names the other as the one it is
    // attached to, which makes a ring. A walk from platform to platform would never end unless the
    // ring is broken.
    Play({{"PlatformType1",
           {5, 5},
           platform,
           R"({"attachedPlatformId": 4, "speed": 1e30, "endPoint": [1e30, 0, 0]})"},
          {"PlatformType1", {9, 5}, platform, R"({"attachedPlatformId": 3, "angle": 3e38})"},
          {"CleanWater", {0, 20}, "WaterUnit.waterData", R"({"size": [1e30, -4]})"},
          {"ElectricGenerator",
           {9, 0},
           "ElectricGeneratorUnit.ElectricGeneratorData",
           R"({"interval": "soon", "attachedPlatformId": 2})"},
          {"ElectricGenerator",
           {12, 0},
           "ElectricGeneratorUnit.ElectricGeneratorData",
           R"({"interval": 0.001})"},
          {"Dragon", {0, 0}}});
    Wait(2);
    // Values out of range end at a limit: a width of 1e30 becomes 200 and a height of -4 becomes
    // 0.1. An interval that isn't a number falls back to 2.
    Drive(
        "expect WaterSurface.size ~ [200, 0.1]\nexpect MoveObjectControl.MoveSpeed <= 50\nexpect "
        "ElectricGenerator.generateTime == 2");
    Drive("expect ElectricGenerator[1].generateTime ~ 0.1");
}

TEST_F(Editor, SwitchesWorkTheirPartnersInPlay) {
    const std::string platform = "PlatformUnit.PlatformUnitData";
    const Entry lift{"PlatformType2", {0, 8}, platform, R"({"endPoint": [9, 0, 0], "active": false})"};
    const Entry generator{"ElectricGenerator",
                          {0, 5},
                          "ElectricGeneratorUnit.ElectricGeneratorData",
                          R"({"angle": -180, "interval": 1})"};
    const Entry emitter{"RayEmission",
                        {-5, 5},
                        "RayEmissionUnit.RayEmissionData",
                        R"({"angle": -270, "rayType": 2, "notRayTime": 0})"};
    const std::string mushroom = "SwitchMushroomUnit.SwitchMushroomUnitData";
    const std::string receiver = "RayControlUnit.RayControlData";
    const std::string rollRight = "key press J\nkey down D\n";
    const std::string chargeAndRun = "wait 2\nkey down D\n";
    // The first entry of a case has id 3, after the floor, so the records refer to the lift, the
    // emitter or the water by that number. The expected places follow from the records: the lift
    // at y 8 with a moveOffset of -2 ends at 6, and water at 12 with an offset1 of 2 has its
    // centre raised by half of that, to 13.
    const std::pair<std::vector<Entry>, std::string> cases[] = {
        {{lift,
          {"SwitchMushroom",
           {4, 0},
           mushroom,
           R"({"isOneTouch": true, "platformId": 3, "moveOffset": [0, -2, 0]})"}},
         rollRight + "until PlatformUnit.position ~ [0, 6] 3"},
        {{lift,
          {"SwitchMushroom",
           {4, 0},
           mushroom,
           R"({"isOneTouch": true, "platformId": 3, "activePlatform": true})"}},
         "wait 1\nexpect Slab:Transform.position ~ [0, 8]\n" + rollRight +
             "until Slab:Transform.position.x > 5 4"},
        {{lift,
          generator,
          {"ElectricMechanism",
           {5, 0},
           "ElectricMechanismUnit.ElectricMechanismDate",
           R"({"chargeDuration": 2, "moveSpeed": [0, -1], "controlPlatformId": 3})"}},
         chargeAndRun + "until Slab:Transform.position.y > 9.5 4"},
        {{lift,
          generator,
          {"ElectricCountGenerator",
           {5, 0},
           "ElectricCountMechanismUnit.ElectricCountMechanismData",
           R"({"maxNumber": 1, "platformId": 3, "moveOffset": [2, 0, 0]})"}},
         chargeAndRun + "until PlatformUnit.position ~ [2, 8] 3"},
        {{generator, {"ElectricArea", {5, 2}, "ElectricAreaData", R"({"direct": [0, 1]})"}},
         chargeAndRun + "until PlayerFSM.position.y > 2.5 2"},
        {{lift,
          emitter,
          {"RayControl",
           {3, 3.5f},
           receiver,
           R"({"rayControlTarget": 2, "activePlatformId": 3, "activePlatform": true})"}},
         "until Slab:Transform.position.x > 5 4"},
        {{emitter,
          {"RayControl",
           {3, 3.5f},
           receiver,
           R"({"rayControlTarget": 1, "rayEmissionId": 3, "rayChangeType": 1})"}},
         "until RayEmission.rayType == \"Red\" 2"},
        {{{"CleanWater", {0, 12}},
          {"WaterSwitch",
           {5, 0},
           "WaterSwitchUnit.WaterSwitchUnitData",
           R"({"offset1": 2, "waterUnitId": 3})"}},
         rollRight + "until WaterSurface.size ~ [8, 5] 4\nexpect WaterSurface.position ~ [0, 13]"},
        {{{"Box", {3, 2}}}, rollRight + "until Box.position.x > 6 3\nexpect Box._bornPos ~ [3, 2]"},
        {{{"Rebound", {5, 0}, "ReboundUnit.ReboundUnitData", R"({"force": 20})"}, {"Box", {5, 4}}},
         "until Box.velocity.y > 18 2"},
        {{{"Rubbish", {3, 0.5f}}}, "key down D\nuntil PlayerFSM.parameter.health == 1 2"},
    };
    for (const auto& [entries, script] : cases) {
        SCOPED_TRACE(entries.back().kind);
        Play(entries);
        // A failing script becomes a text to compare, so the other cases still run.
        EXPECT_EQ(ErrorOf([&] { Drive(script); }), "");
        // Many scripts leave D held down, and without this the next case could start with the key
        // pressed.
        Drive("key up D");
    }
}

TEST_F(Editor, OrbsDoNotOutliveTheirPlayTest) {
    Play({{"ElectricGenerator", {4, 0}}});
    Drive("until Charge.count > 0 3");
    SwitchMode();
    Drive("expect Charge.count == 0");
}

TEST_F(Editor, ARemovedPlatformLeavesItsRidersAndUndoSeatsThemAgain) {
    Load({{"PlatformType2", {3, 3}}, {"Thorn", {3, 4}, "ThornUnit.ThornData", R"({"ParentId": 2})"}});
    // The thorn has id 3 here, as Load adds no floor, and is looked up anew on each call since
    // removing and undoing change its parent.
    const auto carrier = [] { return EditMap::Instance().ReturnEditUnitById(3)->transform->Parent(); };
    EXPECT_NE(carrier(), nullptr);
    EditMap::Instance().FocusEditUnit(*EditMap::Instance().ReturnEditUnitById(2), false);
    Drive("frames 2\ntap RemoveHandle\nexpect PlatformUnit.count == 0");
    EXPECT_EQ(carrier(), nullptr);
    Drive("tap History/Undo");
    EXPECT_NE(carrier(), nullptr);
}

TEST_F(Editor, ARiderBeforeItsPlatformInTheFileIsSeatedOnIt) {
    Load({{"Thorn", {3, 4}, "ThornUnit.ThornData", R"({"ParentId": 3})"}, {"PlatformType2", {3, 3}}});
    const Transform* carrier = EditMap::Instance().ReturnEditUnitById(2)->transform->Parent();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->GetComponentInParent<EditUnit>(), EditMap::Instance().ReturnEditUnitById(3));
}

TEST_F(Editor, ASecondPlayerJoinsForPlayWithAGamepad) {
    Drive("pad 0 connect");
    // Set before Play, because the second player is there only during play and is gone again once
    // editing resumes.
    Preferences::SetInt("PlayerNumber", 2);
    Play({});
    Drive(R"(pad 0 axis LeftX -1
             until PlayerFSM[1].position.x < -5 2
             expect PlayerFSM[0].position.x > -0.5)");
    SwitchMode();
    Drive("expect PlayerFSM.count == 1");
}

}  // namespace
