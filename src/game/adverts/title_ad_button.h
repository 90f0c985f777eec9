#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// What the title screen's two advert buttons share: a text, a button, and the count of today's adverts,
/// which goes by the device's calendar.
class TitleAdButton : public Component {
public:
    static constexpr const char* AdDayKeyStr = "AdDayKeyStr";
    static constexpr const char* AdDayCountKeyStr = "AdDayCountKeyStr";
    static constexpr int PerMaxAdCount = 5;

    Ref<Text> tmpText;
    Ref<Button> tmpBtn;

    static void Describe(Type<TitleAdButton>& type);
    void Awake() override;
    void OnEnable() override { UpdateCountUI(); }

    /// Whether an advert may be watched now.
    virtual bool AvailableAd() = 0;
    void UpdateCountUI();
    /// The first look on a new date stores 0. A stored date that cannot be read counts as missing.
    int GetTodayAdCount();
    void Save(int currentAdCount);
    void ClearCurrentAdCount();

private:
    virtual std::string Caption() = 0;
};
