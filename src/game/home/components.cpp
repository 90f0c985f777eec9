/*
 * Makes the home folder's three component types known to the engine.
 */
#include "game/components.h"

#include "game/home/continue_button.h"
#include "game/home/life_tree.h"

void RegisterHomeComponents() {
    Register<ContinueButton, LifeTree, LifeTreeTemplate>();
}
