/*
 * Each frame, shows the hint exactly when no direct child of content is switched on.
 */
#include "game/widgets/empty_list_hint.h"

void EmptyListHint::LateUpdate() {
    bool isEmpty = true;
    for (int i = 0; isEmpty && i < content->ChildCount(); ++i) {
        isEmpty = !content->Child(i).object->IsActiveSelf();
    }
    if (hint->IsActiveSelf() != isEmpty) {
        hint->SetActive(isEmpty);
    }
}
