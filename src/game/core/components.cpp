#include "game/components.h"

#include "game/core/loom.h"

void RegisterCoreComponents() {
    Register<Loom>();
}
