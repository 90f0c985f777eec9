#pragma once

#include "game/core/prelude.h"

/// Shows a hint in place of a list while the list holds nothing.
class EmptyListHint : public Component {
public:
    Ref<Transform> content;  ///< Where the list's entries are.
    Ref<SceneObject> hint;

    static void Describe(Type<EmptyListHint>& type) { REFLECT(type, content, hint); }
    void LateUpdate() override;
};
