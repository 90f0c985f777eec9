#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/element_list.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Keeps the focus, and lets keys and gamepads work the controls that a finger could reach.
class Navigator {
public:
    bool enabled = true;

    void Update();
    void PaintRing(DrawList& list, const ElementList& elements);

    Selectable* Selected() const { return _selected.Get(); }
    void Select(Selectable* selectable);
    /// A pointer has gone down on this control, or on none.
    void OnPress(Selectable* pressed);
    bool UsedCancel() const;

private:
    /// The direction in which a step is due, or zero.
    Vec2Int ReadStep();
    void Cancel();
    void FindCandidates();
    Selectable* FirstChoice();
    Selectable* Neighbour(Vec2Int direction) const;
    void Focus(Selectable* selectable);

    Ref<Selectable> _selected;
    std::vector<Selectable*> _candidates;
    std::vector<Ref<Selectable>> _covered;  ///< Had the focus when a panel opened over them.
    bool _usesKeys = false;
    Vec2Int _held{0};
    float _untilRepeat = 0;
    int64_t _cancelFrame = -1;
    Sprite _ring;
};

}  // namespace engine
