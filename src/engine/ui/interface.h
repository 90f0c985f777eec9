#pragma once

#include "engine/scene/layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element_list.h"
#include "engine/ui/navigator.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// Lays out, draws and feeds the screen canvases. The toolkit's own: game code uses `EventSystem`.
class Interface {
public:
    bool enabled = true;
    Navigator navigator;

    Interface();
    void Add(Canvas& root) { _roots.emplace_back(root); }
    /// What the screen shows now. Each call replaces the result of the one before.
    const ElementList& Survey(LayerMask shown = LayerMask::All());
    /// `list` comes set to the root's local space.
    void PaintInWorld(DrawList& list, SceneObject& root);

private:
    void HandleInput();
    void LayOut();

    std::vector<Ref<Canvas>> _roots;
    ElementList _elements;
    PointerRouter _pointers;
};

}  // namespace engine
