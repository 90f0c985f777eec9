#pragma once

#include "game/adverts/ad_award_type.h"
#include "game/core/singletons.h"
#include "services/settings.h"

/// Asks the advertising service for rewarded videos. It lasts for the run.
class AdManager : public common::Singleton<AdManager> {
public:
    std::string mediaName = "澄渊";
    services::AdvertAccount account = Service<services::Settings>().adverts;

    static void Describe(Type<AdManager>& type);
    void Start() override;

    /// The award is granted only when the video has been watched to its end.
    void showAutoAd(AdAwardType adAwardType);
    /// Gives or takes control of the first drop, at the next frame.
    void SetPlayerControl(bool control);
};
