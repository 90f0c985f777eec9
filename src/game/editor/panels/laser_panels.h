/*
 * Declares the laser units' panels. RayControlDetailUI is the one with state of its own to
 * refresh: it overrides UpdateDetailUI as well as AddListener.
 */
#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

namespace engine {
// The forward declaration is enough for the Ref members here; laser_panels.cpp includes canvas.h,
// where the group's object is used.
class CanvasGroup;
}

// The panels of the units in laser_units.h.

class RayEmissionDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> rayType;
    Ref<InputField> rayTime;
    Ref<InputField> notRayTime;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<RayEmissionDetailUI>& type);

private:
    void AddListener() override;
};

class RayChangeDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> rayType;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<RayChangeDetailUI>& type);

private:
    void AddListener() override;
};

class RayControlDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> switchType;
    // Its value picks the visible entry of canvasGroups; switchType has no part in that.
    Ref<Dropdown> rayControlType;
    Ref<Dropdown> platform;
    Ref<InputField> x;
    Ref<InputField> y;
    Ref<InputField> rotation;
    Ref<InputField> speed;
    Ref<Dropdown> rayTarget;
    Ref<Dropdown> rayCtrlTarget;
    // Chooses which platform is meant, by id, while the toggle activePlatform holds a separate yes
    // or no.
    Ref<Dropdown> activePlatformTarget;
    Ref<Toggle> activePlatform;
    Ref<Dropdown> attachedPlatform;
    std::vector<Ref<CanvasGroup>> canvasGroups;  ///< The settings of each target, in the targets' order.

    static void Describe(Type<RayControlDetailUI>& type);
    /// Shows one group of settings.
    void OnChangeSwitchType(int activeIndex);

private:
    void AddListener() override;
    void UpdateDetailUI() override;
};
