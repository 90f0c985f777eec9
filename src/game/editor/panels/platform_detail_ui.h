#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

/// The panel of a platform: how it travels, and what carries it.
class PlatformDetailUI : public EditUnitDetailUI {
public:
    Ref<Dropdown> attachedPlatformId;
    Ref<Toggle> activeToggle;
    Ref<InputField> endX;
    Ref<InputField> endY;
    Ref<InputField> speed;
    Ref<InputField> pauseTime;

    static void Describe(Type<PlatformDetailUI>& type);

protected:
    void AddListener() override;
};

class GlassPlatformDetailUI final : public PlatformDetailUI {};
class SingleDirectionPlatformDetailUI final : public PlatformDetailUI {};
