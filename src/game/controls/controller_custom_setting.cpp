/*
 * Edits the places and sizes of the on-screen controls and keeps them in a save file. The
 * templates' rectangles hold the working state: Save reads them, passes the result to
 * SettingControl and writes it to the file, and SetCustomSetting puts such data back. OnDisable
 * applies the stored data, so changes that were not saved are dropped.
 */
#include "game/controls/controller_custom_setting.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/controls/setting_control.h"
#include "game/core/save_data_constance.h"

// The scale is a single number taken from x, so a control is expected to be scaled evenly. The
// position gets a z of 0, which ApplyTo drops again.
ControllerCustomSetting::CtrlData ControllerCustomSetting::CtrlData::Of(const RectTransform& control) {
    return {Vec3(control.AnchoredPosition(), 0), control.transform->LocalScale().x};
}

void ControllerCustomSetting::CtrlData::ApplyTo(RectTransform& control) const {
    control.SetAnchoredPosition(Vec2(anchoredPosition));
    control.transform->SetLocalScale(size);
}

void ControllerCustomSetting::Describe(Type<ControllerCustomSetting>& type) {
    REFLECT(type, ctrlDataGameTemplateList, joyStickData, fixedToggle, moveBtnToggle, sizeSlider, isJoyStick,
            targetRectTransform, ResetCustomSetting, SetToggle, UpdateSlider, Save);
}

void ControllerCustomSetting::OnEnable() {
    for (const CtrlDataGameTemplate& control : ctrlDataGameTemplateList) {
        // Brings the templates inside the present screen, where they can be reached for dragging.
        KeepOnScreen(*control.ctrlGameTemplate);
    }
    KeepOnScreen(*joyStickData.ctrlGameTemplate);
    fixedToggle->onValueChanged.AddListener(this, [this](bool on) { isJoyStick = on; });
    sizeSlider->onValueChanged.AddListener(this, [this](float size) {
        // Until a control has been pressed there is no target, and the slider changes nothing.
        if (targetRectTransform) {
            targetRectTransform->transform->SetLocalScale(size);
        }
    });
}

void ControllerCustomSetting::OnDisable() {
    // During an unload the toggles and templates may be on their way out too, so they are left
    // alone.
    if (Scenes::IsUnloading()) {
        return;
    }
    SetCustomSetting(ReturnSettingDate());
    fixedToggle->onValueChanged.RemoveAllListeners();
    sizeSlider->onValueChanged.RemoveAllListeners();
}

ControllerCustomSetting::CustomSettingSaveData ControllerCustomSetting::DefaultGameCtrlData() {
    // The templates are initialised at the first call alone; later calls reuse each
    // `defaultCtrlData`, whatever the player has moved since.
    if (!std::exchange(_hasDefaults, true)) {
        std::ranges::for_each(ctrlDataGameTemplateList, &CtrlDataGameTemplate::InitDefaultGameCtrlDataFormUI);
        joyStickData.InitDefaultGameCtrlDataFormUI();
    }
    CustomSettingSaveData data;
    for (const CtrlDataGameTemplate& control : ctrlDataGameTemplateList) {
        data.ctrlDataList.push_back(control.defaultCtrlData);
    }
    data.joyStickCtrlData = joyStickData.defaultCtrlData;
    return data;
}

ControllerCustomSetting::CustomSettingSaveData ControllerCustomSetting::ReturnSettingDate() {
    // The defaults are an argument, so they are worked out before the load, even when a saved
    // layout exists.
    return SaveFile::Load(GameCtrlDataKey, SaveDataConstance::SaveDataFileName, DefaultGameCtrlData());
}

void ControllerCustomSetting::SetCustomSetting(const CustomSettingSaveData& data) {
    // Entries match templates by position, so reordering the list would give saved places to the
    // wrong controls. With 5 entries for 7 templates, the first 5 are placed and the last 2 stay
    // as they are.
    for (size_t index = 0; index < std::min(data.ctrlDataList.size(), ctrlDataGameTemplateList.size());
         ++index) {
        data.ctrlDataList[index].ApplyTo(*ctrlDataGameTemplateList[index].ctrlGameTemplate);
    }
    data.joyStickCtrlData.ApplyTo(*joyStickData.ctrlGameTemplate);
    isJoyStick = data.isJoyStick;
    SetToggle(isJoyStick);
    // The chosen control may have a new size now, which the slider has to show.
    if (targetRectTransform) {
        UpdateSlider(targetRectTransform->transform->LocalScale().x);
    }
}

// Keeps the two toggles opposite. A change of the first may reach the listener from OnEnable,
// which writes the same value to `isJoyStick`.
void ControllerCustomSetting::SetToggle(bool isFloatingCtr) {
    fixedToggle->SetIsOn(isFloatingCtr);
    moveBtnToggle->SetIsOn(!isFloatingCtr);
}

void ControllerCustomSetting::UpdateSlider(float size) {
    if (sizeSlider) {
        sizeSlider->SetValue(size);
    }
}

void ControllerCustomSetting::KeepOnScreen(RectTransform& control) {
    // On a screen 1920 wide, a control reaching from x 1900 to 2000 has to go left by 80. One that
    // lies inside needs no shift and is not touched.
    const Vec2 shift = control.ScreenRect().ShiftInto({Vec2(0), Vec2(App().screenSize)});
    if (shift != Vec2(0)) {
        control.MoveOnScreen(shift);
    }
}

void ControllerCustomSetting::Save() {
    CustomSettingSaveData data{{}, isJoyStick, CtrlData::Of(*joyStickData.ctrlGameTemplate)};
    // Stored in the order of the templates, on which SetCustomSetting relies.
    for (const CtrlDataGameTemplate& control : ctrlDataGameTemplateList) {
        data.ctrlDataList.push_back(CtrlData::Of(*control.ctrlGameTemplate));
    }
    // Where no SettingControl exists, the layout goes to the file alone.
    if (SettingControl* controls = SettingControl::Existing()) {
        controls->UpdateSettingData(data);
    }
    SaveFile::Save(GameCtrlDataKey, data, SaveDataConstance::SaveDataFileName);
}
