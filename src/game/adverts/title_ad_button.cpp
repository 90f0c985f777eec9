/*
 * Refreshes the text and the button from what the derived class answers, and keeps the day's count
 * in the preferences as a date and a number. A refresh may itself write, since AvailableAd can
 * lead to GetTodayAdCount, which saves 0 on a new date.
 */
#include "game/adverts/title_ad_button.h"

#include "engine/localisation/localization.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void TitleAdButton::Describe(Type<TitleAdButton>& type) {
    REFLECT(type, tmpText, tmpBtn, AvailableAd, UpdateCountUI, GetTodayAdCount, Save, ClearCurrentAdCount);
}

void TitleAdButton::Awake() {
    Localization::Changed().AddListener(this, &TitleAdButton::UpdateCountUI);
}

void TitleAdButton::UpdateCountUI() {
    const bool isAvailable = AvailableAd();
    if (tmpText) {
        tmpText->text = Caption();
    }
    if (tmpBtn) {
        tmpBtn->interactable = isAvailable;
    }
}

int TitleAdButton::GetTodayAdCount() {
    const DateTime now = WallClock::Now();
    if (DateTime::Parse(Preferences::GetString(AdDayKeyStr)).value_or(now).Date() != now.Date()) {
        Save(0);
    }
    return Preferences::GetInt(AdDayCountKeyStr);
}

void TitleAdButton::Save(int currentAdCount) {
    // The date must be stored before the refresh below. With the old one still there,
    // GetTodayAdCount would call Save again, and the two would never end.
    Preferences::SetString(AdDayKeyStr, WallClock::Now().ToString());
    Preferences::SetInt(AdDayCountKeyStr, currentAdCount);
    Preferences::Save();
    UpdateCountUI();
}

void TitleAdButton::ClearCurrentAdCount() {
    Preferences::DeleteKey(AdDayCountKeyStr);
}
