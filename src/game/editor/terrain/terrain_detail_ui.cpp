/*
 * Two panels for a terrain: one for the whole, whose button starts point editing, and one for the
 * selected point. Input goes through the terrain's own methods, which keep the limits and record
 * the commands. Entering and leaving point editing both focus the terrain again, because its
 * current panel depends on that state.
 */
#include "game/editor/terrain/terrain_detail_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/edit_map.h"
#include "game/editor/terrain/terrain_unit.h"

void TerrainDetailUI::Describe(Type<TerrainDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, editButton);
}

void TerrainDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    editButton->onClick.AddListener(this, [this] { ActiveEditTerrain(Edited<TerrainUnit>()); });
}

void TerrainDetailUI::ActiveEditTerrain(TerrainUnit& terrainUnit) {
    // The state must change before the focus call, as CurrentDetailUI picks the panel by isEdit.
    terrainUnit.EnterEditTerrain();
    EditMap::Instance().FocusEditUnit(terrainUnit, false);
}

void TerrainPointDetailUI::Describe(Type<TerrainPointDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, mode, addButton, removeButton, exitButton);
}

void TerrainPointDetailUI::AddListener() {
    BindPointCoordinate(*X, 0);
    BindPointCoordinate(*Y, 1);
    mode->onValueChanged.AddListener(this, [this](int option) {
        Edited<TerrainUnit>().ChangePointMode(option == 0 ? TangentMode::Straight : TangentMode::Continuous);
    });
    addButton->onClick.AddListener(this, [this] { Edited<TerrainUnit>().AddPoint(); });
    removeButton->onClick.AddListener(this, [this] { Edited<TerrainUnit>().RemoveCurrentPoint(); });
    exitButton->onClick.AddListener(this, &TerrainPointDetailUI::ExitPointEditing);
}

void TerrainPointDetailUI::BindPointCoordinate(InputField& field, int axis) {
    field.onValueChanged.AddListener(this, [this, axis](const std::string& text) {
        // Text that is not a number leaves the point where it is. A number is brought into
        // pointRange, -250 to 250, and only the part named by axis is replaced.
        if (const auto typed = ReadNumber(text); typed && CanEdit()) {
            TerrainUnit& terrain = Edited<TerrainUnit>();
            Vec2 position = terrain.Point(terrain.PointIndex()).position;
            position[axis] = TerrainUnit::pointRange.Fit(*typed);
            terrain.SetPoint(position);
        }
    });
    // Refreshed when typing ends, as the text may differ from what the terrain took.
    field.onEndEdit.AddListener(this, [this] { UpdateUI(); });
}

void TerrainPointDetailUI::UpdateDetailUI() {
    const TerrainUnit& terrain = Edited<TerrainUnit>();
    const Spline::Point& point = terrain.Point(terrain.PointIndex());
    Name->text =
        VornicExpansion::GetTranslationText("地图工坊/点", "点") + std::to_string(terrain.PointIndex());
    ShowNumber(*X, point.position.x);
    ShowNumber(*Y, point.position.y);
    // Set without notifying, so that showing a point does not call ChangePointMode.
    mode->SetValueWithoutNotify(point.mode == TangentMode::Straight ? 0 : 1);
    // The buttons follow the limits that AddPoint and RemoveCurrentPoint check: no adding at 200
    // points, no removing at 3.
    addButton->interactable = terrain.PointCount() < TerrainUnit::mostPoints;
    removeButton->interactable = terrain.PointCount() > TerrainUnit::fewestPoints;
}

void TerrainPointDetailUI::ExitPointEditing() {
    TerrainUnit& terrain = Edited<TerrainUnit>();
    terrain.ExitEditTerrain();
    EditMap::Instance().FocusEditUnit(terrain, false);
}
