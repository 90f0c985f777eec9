#include "game/components.h"

#include "game/progression/change_skin.h"
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"
#include "game/progression/skin_manager.h"

void RegisterProgressionComponents() {
    Register<ChangeSkin, LifeLeaf, LifeLeafManager, SkinManager>();
}
