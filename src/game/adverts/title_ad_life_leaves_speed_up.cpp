/*
 * Offers the life tree's advert while today's count is below PerMaxAdCount. A press only asks
 * UIController for the advert; the count goes up in AdSuccess, which RewardManager calls when it
 * grants the award.
 */
#include "game/adverts/title_ad_life_leaves_speed_up.h"

#include "game/core/vornic_expansion.h"
#include "game/screens/ui_controller.h"

void TitleAdLifeLeavesSpeedUp::Describe(Type<TitleAdLifeLeavesSpeedUp>& type) {
    type.Base<TitleAdButton>();
    REFLECT(type, OnAdBtnClick, AdSuccess);
}

void TitleAdLifeLeavesSpeedUp::OnAdBtnClick() {
    if (AvailableAd()) {
        UIController::instance()->AdGrowLifeLeaf();
    }
}

std::string TitleAdLifeLeavesSpeedUp::Caption() {
    const std::string words =
        AvailableAd()
            ? VornicExpansion::GetTranslationText("广告UI/广告提示2",
                                                  "是否看广告加速生命树叶子的生长<br>今日已看")
            : VornicExpansion::GetTranslationText("广告UI/广告提示3", "今日已看完，明日再来吧<br>今日已看");
    // After two adverts the caption ends in "2/5".
    return fmt::format("{} {}/{}", words, GetTodayAdCount(), PerMaxAdCount);
}
