/*
 * Hands the developer tools' component types to Register in a single call; a new tool has to join
 * this list as well.
 */
#include "game/components.h"

#include "game/devtools/fps_ctrl.h"
#include "game/devtools/image_with_hit_detection_on_shape.h"
#include "game/devtools/save_load_manager.h"
#include "game/devtools/test_tools.h"
#include "game/devtools/text_tools.h"

void RegisterDeveloperTools() {
    Register<AlphaTest, CheckFontMissChar, FpsCtrl, ImageWithHitDetectionOnShape, ManualTweenTest,
             SaveLoadManager, SaveObjectTest, TestNoAds, TestTools, textChanger>();
}
