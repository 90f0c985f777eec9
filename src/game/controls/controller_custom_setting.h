#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

/// The layout editor, in which the player moves and resizes copies of the on-screen controls. Leaving it
/// without saving discards the changes.
class ControllerCustomSetting : public Component {
public:
    static constexpr const char* GameCtrlDataKey = "GameCtrlDataKey";

    /// One control's layout.
    struct CtrlData {
        Vec3 anchoredPosition{0};
        float size = 1;

        static void Describe(Type<CtrlData>& type) { REFLECT(type, anchoredPosition, size); }
        static CtrlData Of(const RectTransform& control);
        void ApplyTo(RectTransform& control) const;
    };

    struct CustomSettingSaveData {
        std::vector<CtrlData> ctrlDataList;
        bool isJoyStick = false;
        CtrlData joyStickCtrlData;  ///< Places the move buttons too.

        static void Describe(Type<CustomSettingSaveData>& type) {
            REFLECT(type, ctrlDataList, isJoyStick, joyStickCtrlData);
        }
    };

    struct CtrlDataGameTemplate {
        CtrlData defaultCtrlData;
        Ref<RectTransform> ctrlGameTemplate;

        static void Describe(Type<CtrlDataGameTemplate>& type) {
            REFLECT(type, defaultCtrlData, ctrlGameTemplate);
        }
        void InitDefaultGameCtrlDataFormUI() { defaultCtrlData = CtrlData::Of(*ctrlGameTemplate); }
    };

    std::vector<CtrlDataGameTemplate> ctrlDataGameTemplateList;  ///< In the order of the real controls.
    CtrlDataGameTemplate joyStickData;
    Ref<Toggle> fixedToggle;
    Ref<Toggle> moveBtnToggle;
    Ref<Slider> sizeSlider;
    bool isJoyStick = false;
    Ref<RectTransform> targetRectTransform;  ///< What the slider resizes.

    static void Describe(Type<ControllerCustomSetting>& type);
    void Awake() override { SetCustomSetting(ReturnSettingDate()); }
    void OnEnable() override;
    void OnDisable() override;

    /// The factory layout: the copies as the scene has placed them.
    CustomSettingSaveData DefaultGameCtrlData();
    /// The saved layout, or else the factory's. It also works while the editor has never been opened.
    CustomSettingSaveData ReturnSettingDate();
    void SetCustomSetting(const CustomSettingSaveData& data);
    void ResetCustomSetting() { SetCustomSetting(DefaultGameCtrlData()); }
    void SetToggle(bool isFloatingCtr);
    void UpdateSlider(float size);
    /// Stores the layout, and applies it to this scene's controls.
    void Save();
    /// Brings a control that the screen cuts wholly onto it. A layout made on a wider screen than this one
    /// would otherwise leave a control where no finger can reach it.
    static void KeepOnScreen(RectTransform& control);

private:
    bool _hasDefaults = false;
};
