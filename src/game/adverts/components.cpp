/*
 * Registers the advert components together with the advertising service's clip. TitleAdButton is
 * abstract, so the two classes derived from it are listed instead.
 */
#include "game/components.h"

#include "game/adverts/ad_manager.h"
#include "game/adverts/ad_recover_life_leaves.h"
#include "game/adverts/reward_manager.h"
#include "game/adverts/title_ad_add.h"
#include "game/adverts/title_ad_life_leaves_speed_up.h"
#include "services/adverts.h"

void RegisterAdvertComponents() {
    Register<AdManager, AdRecoverLifeLeaves, RewardManager, TitleAdAdd, TitleAdLifeLeavesSpeedUp,
             services::AdvertClip>();
}
