/*
 * Registers the component types of the map workshop in three batches: the browser and its
 * transfers, the accounts, and the legacy types.
 */
#include "game/components.h"

#include "game/workshop/account/apple_sign_manager.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/account/orvex_user_rename_window.h"
#include "game/workshop/cloud_map_store.h"
#include "game/workshop/edit_clear_ui.h"
#include "game/workshop/legacy/content_db.h"
#include "game/workshop/legacy/legacy_cloud_save.h"
#include "game/workshop/legacy/legacy_user_manager.h"
#include "game/workshop/loading_ui.h"
#include "game/workshop/map_detail_ui.h"
#include "game/workshop/map_item_ui.h"
#include "game/workshop/map_net.h"
#include "game/workshop/map_workshop.h"
#include "game/workshop/run_clear_ui.h"
#include "game/workshop/upload_manager.h"

void RegisterWorkshopComponents() {
    Register<CloudMapStore, EditClearUI, LoadingUI, MapDetailUI, MapItemUI, MapNet, MapWorkshop, RunClearUI,
             UploadManager>();
    Register<AccountScreen, AppleSignManager, OrvexPassportLoginManager, OrvexUserRenameWindow>();

    using namespace sarnel::scripts::contentDB;
    // DoubleClick, LeaderBoard, LegacyAnalyticsManager and LegacyLoginManager are found through
    // the using directive above; the other three are global and would be found without it.
    Register<DoubleClick, LeaderBoard, LegacyAnalyticsManager, LegacyCloudSave, LegacyLoginManager,
             LegacyUserManager, LegacyVersionNotice>();
}
