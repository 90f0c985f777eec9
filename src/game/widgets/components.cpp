/*
 * Registers the widget component types in one call. A widget added to this folder needs its
 * include here and its place in the list to be registered along with them.
 */
#include "game/components.h"

#include "game/widgets/button_click_sound.h"
#include "game/widgets/button_zoom.h"
#include "game/widgets/empty_list_hint.h"
#include "game/widgets/floating_image.h"
#include "game/widgets/floating_ui.h"
#include "game/widgets/keep_inside.h"
#include "game/widgets/tmp_marquee_effect.h"
#include "game/widgets/tmp_text_auto_size.h"
#include "game/widgets/touchable.h"

void RegisterWidgetComponents() {
    Register<ButtonClickSound, ButtonZoom, EmptyListHint, FloatingImage, FloatingUI, KeepInside,
             TmpMarqueeEffect, TmpTextAutoSize, common::ui::Touchable>();
}
