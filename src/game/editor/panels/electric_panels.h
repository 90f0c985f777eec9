/*
 * Declares the electric units' panels, whose public Ref members are the widgets that Describe
 * registers. The AddListener overrides are private, so outside callers reach them only through the
 * base class.
 */
#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

// The panels of the units in electric_units.h.

class ElectricGeneratorDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> intervalInputField;
    Ref<Dropdown> attachedPlatformId;

    static void Describe(Type<ElectricGeneratorDetailUI>& type);

private:
    void AddListener() override;
};

class ElectricMechanismDetailUI final : public EditUnitDetailUI {
public:
    // Goes to the record's controlPlatformId, while the dropdown attachedPlatformId fills a field
    // of its own; the two are not interchangeable.
    Ref<Dropdown> controlPlatformId;
    Ref<InputField> xSpeedInputField;
    Ref<InputField> ySpeedInputField;
    Ref<InputField> rotateSpeedInputField;
    Ref<InputField> chargeDurationInputField;
    Ref<Dropdown> attachedPlatformId;

    static void Describe(Type<ElectricMechanismDetailUI>& type);

private:
    void AddListener() override;
};

class ElectricCountMechanismDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> maxNumber;
    Ref<Dropdown> platform;
    // This and y are bound to the two components of the record's moveOffset, under one shared
    // range.
    Ref<InputField> x;
    Ref<InputField> y;
    Ref<InputField> rotation;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<ElectricCountMechanismDetailUI>& type);

private:
    void AddListener() override;
};

class ElectricAreaDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> dropdown;

    static void Describe(Type<ElectricAreaDetailUI>& type);

private:
    void AddListener() override;
};
