#pragma once

#include "game/adverts/title_ad_button.h"

/// The title screen's advert for three leaves. Its cool-down runs on the device's clock.
class TitleAdAdd : public TitleAdButton {
public:
    static constexpr const char* LastAdsDateStr = "TitleAdLifeLeavesSpeedUp_LastAdTime";

    int RemainingSeconds = 300;  ///< The length of the cool-down.

    static void Describe(Type<TitleAdAdd>& type);

    bool AvailableAd() override { return GetTimeRemainingSeconds() == 0; }
    /// A stored time that cannot be read counts as missing.
    int GetTimeRemainingSeconds() const;
    void OnAdBtnClick();
    /// Starts the cool-down.
    void AdSuccess();

private:
    std::string Caption() override;
};
