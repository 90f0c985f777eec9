#include "game/components.h"

#include "game/editor/edit_map.h"

void RegisterEditorComponents() {
    Register<EditMap>();
}
