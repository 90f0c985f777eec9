#pragma once

#include "game/adverts/ad_award_type.h"
#include "game/core/singletons.h"

/// Grants the awards of adverts.
class RewardManager : public common::CustomAutoGenerateSingleton<RewardManager> {
public:
    static void Describe(Type<RewardManager>& type);

    /// The grant runs at the next frame, in whatever scene is active then, and skips a step whose drop or
    /// button is not there. Throws std::out_of_range for a value that is no award.
    void OnRewardSucceed(AdAwardType currentAdAwardType, bool debug);
};
