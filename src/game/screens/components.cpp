/*
 * Registers the component classes of the game's screens. They are passed as template arguments, so
 * a class joins by having its header included above and its name added to one of the lists.
 */
#include "game/components.h"

#include "game/screens/common_life_leaf_panel.h"
#include "game/screens/compass.h"
#include "game/screens/goods.h"
#include "game/screens/level_button_ui.h"
#include "game/screens/life_tree_ui_tip.h"
#include "game/screens/mask_manage.h"
#include "game/screens/next_btn_ui.h"
#include "game/screens/notice_ui.h"
#include "game/screens/player_compass.h"
#include "game/screens/save_failure_notice.h"
#include "game/screens/setting_ui.h"
#include "game/screens/settlement_ui.h"
#include "game/screens/start_control.h"
#include "game/screens/time_rank_item.h"
#include "game/screens/time_rank_ui_manager.h"
#include "game/screens/tips_ui.h"
#include "game/screens/ui_controller.h"
#include "game/screens/unlock_level_panel.h"

void RegisterScreenComponents() {
    // These two are registered in a call of their own, ahead of the longer list.
    Register<TipsUI, UIController>();
    Register<CommonLifeLeafPanel, Compass, Goods, LevelButtonUI, LifeTreeUITip, MaskManage, NextBtnUI,
             NoticeUI, PlayerCompass, SaveFailureNotice, SettingUI, SettlementUI, StartControl, TimeRankItem,
             TimeRankUIManager, UnlockLevelPanel>();
}
