#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
}
