#pragma once

#include "game/adverts/title_ad_button.h"

/// The title screen's advert that ripens the life tree, a few times a day.
class TitleAdLifeLeavesSpeedUp : public TitleAdButton {
public:
    static void Describe(Type<TitleAdLifeLeavesSpeedUp>& type);

    bool AvailableAd() override { return GetTodayAdCount() < PerMaxAdCount; }
    void OnAdBtnClick();
    void AdSuccess() { Save(GetTodayAdCount() + 1); }

private:
    std::string Caption() override;
};
