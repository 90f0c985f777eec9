#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

namespace engine {
class Button;
}

class TerrainUnit;

/// The panel of a terrain as a whole, with the way into point editing.
class TerrainDetailUI : public EditUnitDetailUI {
public:
    Ref<Button> editButton;

    static void Describe(Type<TerrainDetailUI>& type);
    static void ActiveEditTerrain(TerrainUnit& terrainUnit);

protected:
    void AddListener() override;
};

/// The panel of a terrain's selected point. The name and the position are that point's.
class TerrainPointDetailUI : public EditUnitDetailUI {
public:
    Ref<Dropdown> mode;
    Ref<Button> addButton;
    Ref<Button> removeButton;
    Ref<Button> exitButton;

    static void Describe(Type<TerrainPointDetailUI>& type);

protected:
    void AddListener() override;
    void UpdateDetailUI() override;

private:
    /// The point follows every keystroke.
    void BindPointCoordinate(InputField& field, int axis);
    void ExitPointEditing();
};
