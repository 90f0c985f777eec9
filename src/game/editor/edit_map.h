#pragma once

#include "game/core/singletons.h"

/// The map editor's core, in the workshop's edit and run scenes.
class EditMap : public SceneSingleton<EditMap> {
public:
    bool isEdit = false;      ///< Edit mode; otherwise the map is being played.
    bool isRunScene = false;  ///< The scene that plays downloaded maps.

    static void Describe(Type<EditMap>& type) { REFLECT(type, isEdit, isRunScene); }
};
