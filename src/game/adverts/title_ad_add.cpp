/*
 * Runs the cool-down of the title's leaf advert from a single stored time in Unix seconds.
 * AdSuccess writes it, GetTimeRemainingSeconds works out what is left, and both the caption and
 * the button's state follow from that. Nothing here ticks: the display changes when UpdateCountUI
 * is called.
 */
#include "game/adverts/title_ad_add.h"

#include <charconv>

#include "engine/storage/preferences.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/screens/ui_controller.h"

namespace {

int64_t UnixSeconds() {
    return WallClock::Now().unixMilliseconds / 1000;
}

}  // namespace

void TitleAdAdd::Describe(Type<TitleAdAdd>& type) {
    type.Base<TitleAdButton>();
    REFLECT(type, RemainingSeconds, GetTimeRemainingSeconds, OnAdBtnClick, AdSuccess);
}

int TitleAdAdd::GetTimeRemainingSeconds() const {
    const std::string stored = Preferences::GetString(LastAdsDateStr);
    const char* end = stored.data() + stored.size();
    int64_t last = 0;
    // The whole text must be a number: "170x" reads as 170 but stops before the end, and so gives
    // 0.
    if (const auto read = std::from_chars(stored.data(), end, last);
        read.ec != std::errc() || read.ptr != end) {
        return 0;
    }
    const double passed = static_cast<double>(UnixSeconds()) - static_cast<double>(last);
    // With a cool-down of 300, 100 seconds passed leave 200, and 400 passed leave -100, which
    // becomes 0.
    return std::max(RoundToInt(RemainingSeconds - passed), 0);
}

void TitleAdAdd::OnAdBtnClick() {
    if (AvailableAd()) {
        UIController::instance()->AdvertisementLifeLeafForTitle();
    }
}

void TitleAdAdd::AdSuccess() {
    Preferences::SetString(LastAdsDateStr, std::to_string(UnixSeconds()));
    Preferences::Save();
    // Comes after the time is stored, so that the caption and the button already show the
    // cool-down.
    UpdateCountUI();
}

std::string TitleAdAdd::Caption() {
    const int seconds = GetTimeRemainingSeconds();
    return UiExtension::ReplaceBracesContent(
        VornicExpansion::GetTranslationText(seconds == 0 ? "广告UI/增加叶子" : "广告UI/准备中"),
        {std::to_string(seconds)});
}
