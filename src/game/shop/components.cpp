/*
 * Registers the six component types of the skin shop with the engine in a single call.
 */
#include "game/components.h"

#include "game/shop/skin_congratulation_panel.h"
#include "game/shop/skin_panel.h"
#include "game/shop/skin_picture.h"
#include "game/shop/skin_type_panel.h"
#include "game/shop/skin_ui_btn.h"
#include "game/shop/skin_ui_confirm_panel.h"

void RegisterShopComponents() {
    Register<SkinCongratulationPanel, SkinPanel, SkinPicture, SkinTypePanel, SkinUIBtn, SkinUIConfirmPanel>();
}
