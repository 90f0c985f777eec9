#include "engine/ui/interface.h"

#include "engine/render/draw_list.h"
#include "engine/render/overlays.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stages.h"

namespace engine {

Interface::Interface() {
    Service<Stages>().On(Stage::Interface, [this] { HandleInput(); });
    Service<Stages>().On(Stage::Layout, [this] { LayOut(); });
    Service<Overlays>().painters.emplace_back([this](DrawList& list, LayerMask shown) {
        // The ring goes over the selected control, and under whatever covers it.
        Survey(shown).Paint(list, navigator.Selected(), [&] { navigator.PaintRing(list, _elements); });
    });
    Scenes::Loaded().AddListener(nullptr, [this] { enabled = navigator.enabled = true; });
}

const ElementList& Interface::Survey(LayerMask shown) {
    _elements.Clear();
    for (const Ref<Canvas>& root : _roots) {
        if (root && root->IsRunning() && shown.Contains(root->object->GetLayer())) {
            _elements.Add(*root->object);
        }
    }
    _elements.Sort();
    return _elements;
}

void Interface::PaintInWorld(DrawList& list, SceneObject& root) {
    _elements.Clear();
    _elements.Add(root);
    list.transform = list.transform * root.transform->Matrix().Inverse();
    _elements.Paint(list);
}

void Interface::HandleInput() {
    std::erase_if(_roots, [](const Ref<Canvas>& root) { return !root; });
    for (const Ref<Canvas>& root : _roots) {
        // Takes in a new size of the window before any game code reads a position.
        root->GetRectTransform().LocalRect();
    }
    _pointers.Update();
    if (enabled) {
        navigator.Update();
    }
}

void Interface::LayOut() {
    for (const Ref<Canvas>& root : _roots) {
        if (root && root->IsRunning()) {
            Canvas::LayOut(*root->object);
        }
    }
}

}  // namespace engine
