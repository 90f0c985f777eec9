/*
 * Registers the skin and life leaf components in one call; a new one must be added to the list.
 */
#include "game/components.h"

#include "game/progression/change_skin.h"
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"
#include "game/progression/scenery_skins.h"
#include "game/progression/skin_manager.h"

void RegisterProgressionComponents() {
    Register<BackdropSkin, ChangeSkin, LifeLeaf, LifeLeafManager, SkinManager, TerrainSkin>();
}
