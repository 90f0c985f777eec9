#include "game/components.h"

#include "game/screens/notice_ui.h"
#include "game/screens/tips_ui.h"
#include "game/screens/ui_controller.h"

void RegisterScreenComponents() {
    Register<NoticeUI, TipsUI, UIController>();
}
