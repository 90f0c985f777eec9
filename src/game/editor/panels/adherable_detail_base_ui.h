#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

/// The panel of an `AttachableBaseUnit`: it adds the platform that the unit sticks to.
class AdherableDetailBaseUI : public EditUnitDetailUI {
public:
    Ref<Dropdown> parent;

    static void Describe(Type<AdherableDetailBaseUI>& type);

protected:
    void AddListener() override;
};

class SaveDetailUI final : public AdherableDetailBaseUI {};
class FinalDestinationDetailUI final : public AdherableDetailBaseUI {};
