/*
 * Declares the weather units' panels.
 */
#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

// The panels of the units in weather_units.h.

class LightDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> time;

    static void Describe(Type<LightDetailUI>& type);

private:
    void AddListener() override;
};

class RainDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> time;

    static void Describe(Type<RainDetailUI>& type);

private:
    void AddListener() override;
};

// Has no settings beyond those of EditUnitDetailUI, so it needs neither a Describe nor an
// AddListener of its own.
class WindDetailUI final : public EditUnitDetailUI {};
