/*
 * Moves a focus among the controls in steps, and submits or cancels through it. Each update reads
 * the input and, unless it was a cancel, gathers the reachable controls anew; it then either finds
 * a new place for a lost focus or lets the focused control act. Key use is switched on by the
 * actions read here and off by a pointer press, and the ring is painted only while it is on.
 */
#include "engine/ui/navigator.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float stickThreshold = 0.5f;
constexpr float firstRepeat = 0.4f;
constexpr float nextRepeat = 0.11f;
constexpr float asidePenalty = 4;  // How much more a gap across the way counts than one along it.
constexpr float ringGap = 7;
constexpr Color ringColor{1, 0.86f, 0.4f};

/// Whether a finger could work the control, if need be after scrolling to it.
bool IsReachable(const ElementList& elements, const Element& element) {
    const Selectable* control = element.selectable;
    if (!control || !control->interactable || !element.interactable || !element.blocksPointer ||
        element.alpha <= 0) {
        return false;
    }
    const Transform* owner = control->transform;
    Vec2 point = control->GetRectTransform().ScreenRect().Center();
    // A control outside its clip can still be reached by scrolling. The middle of the clip then
    // stands in for its centre, and the scroll view for the control, so that the view's own
    // content does not count as a cover.
    if (!element.clip.Contains(point)) {
        const auto* view = control->GetComponentInParent<ScrollView>();
        if (!view) {
            return false;
        }
        owner = view->transform;
        point = element.clip.Center();
    }
    const Element* top = elements.At(point);
    // Comparing addresses compares places in the element list: only what comes later can cover the
    // control, and what lies below the owner, such as a label, does not.
    const bool covered = top && top > &element && !top->graphic->transform->IsBelow(*owner);
    return !covered && Rect{Vec2(0), App().screenSize}.Contains(point);
}

}  // namespace

void Navigator::Update() {
    // Dropped before the candidates are looked at, so that a control that has become unusable is
    // not remembered as covered.
    if (_selected && !_selected->IsInteractable()) {
        Select(nullptr);
    }
    const Vec2Int step = ReadStep();
    const bool submits = Input::ActionPressed("Submit");
    const bool cancels = Input::ActionPressed("Cancel");
    const bool wasShown = _usesKeys;
    _usesKeys = enabled && (_usesKeys || step != Vec2Int(0) || submits || cancels);
    if (cancels) {
        Cancel();
        return;
    }
    if (!_usesKeys) {
        return;
    }
    FindCandidates();
    // Without a focus this looks for null, which is never a candidate, so a missing focus and one
    // that can no longer be reached both end up here.
    if (std::ranges::find(_candidates, Selected()) == _candidates.end()) {
        if (_selected) {
            _covered.push_back(_selected);
        }
        Focus(FirstChoice());
        // A key that was held as the panel opened was meant for something else.
        _untilRepeat = infinity;
        return;
    }
    // The first press only shows where the focus is.
    if (!wasShown) {
        return;
    }
    Guard(_selected.GetHandle(), [&] {
        if (submits) {
            _selected->Submit();
        } else if (step != Vec2Int(0) && !_selected->OnMove(step) && _selected) {
            // Reached only if the control did not use the step itself. Its handler may also have
            // cleared the focus, which is why that is tested again after the call.
            Focus(Neighbour(step));
        }
    });
}

void Navigator::PaintRing(DrawList& list, const ElementList& elements) {
    const auto all = elements.Elements();
    const auto element = std::ranges::find(all, Selected(), &Element::selectable);
    if (!_usesKeys || !_selected || element == all.end() || !element->navigable) {
        return;
    }
    if (!_ring) {
        _ring = Sprite("ui/frame");
    }
    const Rect rect = _selected->GetRectTransform().LocalRect().Grown(ringGap);
    // The clip grows by the same gap as the ring, here in screen pixels, so that a control at the
    // very edge of its clip keeps its whole ring.
    list.PushClip(element->clip.Intersection(list.VisibleArea()).Grown(ringGap * Canvas::ScaleFactor()));
    const Affine screen = std::exchange(list.transform, element->squash * _selected->transform->Matrix());
    SpriteStyle style;
    style.color = ringColor.WithAlpha(element->alpha);
    style.mode = DrawMode::Sliced;
    style.pixelSize = 1.4f;
    list.AddSprite(_ring, rect, style);
    list.transform = screen;
    list.PopClip();
}

void Navigator::Select(Selectable* selectable) {
    if (_selected == selectable) {
        return;
    }
    // The new focus is stored before the old control is told, so its handler may already choose
    // another. The test below then keeps `OnSelect` from a control that has lost the focus again.
    if (const Ref<Selectable> old = std::exchange(_selected, selectable)) {
        Guard(old.GetHandle(), [&] { old->OnDeselect(); });
    }
    if (selectable && _selected == selectable) {
        Guard(selectable->GetHandle(), [&] { selectable->OnSelect(); });
    }
}

void Navigator::OnPress(Selectable* pressed) {
    _usesKeys = false;
    _covered.clear();
    Select(pressed && pressed->IsInteractable() ? pressed : nullptr);
}

bool Navigator::UsedCancel() const {
    return _cancelFrame == Time::FrameCount();
}

Vec2Int Navigator::ReadStep() {
    const Vec2 push = Input::ActionValue("Navigate");
    // Only the stronger axis counts, so a push of (0.3, -0.8) gives the step (0, -1).
    const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
    Vec2Int direction(0);
    direction[axis] = std::abs(push[axis]) < stickThreshold ? 0 : static_cast<int>(Sign(push[axis]));
    // A new direction steps at once. Held on, it steps again after 0.4 seconds and then every
    // 0.11; letting go is a change to zero, which is no step.
    if (std::exchange(_held, direction) != direction) {
        _untilRepeat = firstRepeat;
        return direction;
    }
    _untilRepeat -= Time::UnscaledDelta();
    if (_untilRepeat > 0) {
        return Vec2Int(0);
    }
    _untilRepeat = nextRepeat;
    return direction;
}

void Navigator::Cancel() {
    bool used = false;
    if (_selected) {
        Guard(_selected.GetHandle(), [&] { used = _selected->OnCancel(); });
    }
    // If the focused control has no use for the cancel, the last reachable control in the list
    // that answers it is submitted instead. The frame is noted only when one of the two took it,
    // and `UsedCancel` compares against that.
    if (!used) {
        const ElementList& elements = Service<Interface>().Survey();
        Selectable* topmost = nullptr;
        for (const Element& element : elements.Elements()) {
            if (element.selectable && element.selectable->answersCancel && IsReachable(elements, element)) {
                topmost = element.selectable;
            }
        }
        if (!topmost) {
            return;
        }
        Guard(topmost->GetHandle(), [&] { topmost->Submit(); });
    }
    _cancelFrame = Time::FrameCount();
}

void Navigator::FindCandidates() {
    _candidates.clear();
    const ElementList& elements = Service<Interface>().Survey();
    for (const Element& element : elements.Elements()) {
        if (element.selectable && element.selectable->navigable && element.navigable &&
            IsReachable(elements, element)) {
            _candidates.push_back(element.selectable);
        }
    }
}

Selectable* Navigator::FirstChoice() {
    std::erase_if(_covered, [](const Ref<Selectable>& old) { return !old || !old->IsInteractable(); });
    // Goes back from the latest covered control, and drops the match with those after it: if of A,
    // B and C only B can be reached, B is returned and A stays.
    for (size_t i = _covered.size(); i-- > 0;) {
        if (Selectable* old = _covered[i].Get(); std::ranges::count(_candidates, old) > 0) {
            _covered.resize(i);
            return old;
        }
    }
    // False sorts before true, so a control marked `focusFirst` wins, then one that does not
    // answer cancel. Among equals the first in the list is taken.
    const auto best = std::ranges::min_element(_candidates, {}, [](const Selectable* one) {
        return std::pair(!one->focusFirst, one->answersCancel);
    });
    return best == _candidates.end() ? nullptr : *best;
}

Selectable* Navigator::Neighbour(Vec2Int direction) const {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Rect from = _selected->GetRectTransform().ScreenRect();
    const auto* list = _selected->GetComponentInParent<ScrollView>();
    Selectable* best = Selected();
    // Worse than the cost of a candidate, so the focused control remains the answer only when
    // nothing lies ahead.
    std::pair bestCost(true, infinity);
    for (Selectable* candidate : _candidates) {
        const Rect to = candidate->GetRectTransform().ScreenRect();
        const Vec2 offset = to.Center() - from.Center();
        const float ahead = offset[along] * static_cast<float>(direction[along]);
        // The centre must lie at least half the focused control's size ahead: from one 100 wide,
        // 50 or more to the side.
        if (ahead < std::max(from.Size()[along] / 2, 1.f)) {
            continue;
        }
        const Vec2 gap = glm::max(glm::abs(offset) - (from.Size() + to.Size()) / 2.f, 0.f);
        // A list is walked to its end before it is left, although what lies past its edge may be nearer.
        const bool staysInList = list && gap[across] == 0 && candidate->transform->IsBelow(*list->transform);
        // Staying in the list is compared first, and the distance only among equals. Gaps of 10
        // along and 20 across with centres 100 apart cost 10 + 80 + 1 = 91; the last part mainly
        // settles near ties.
        const std::pair cost(!staysInList, gap[along] + gap[across] * asidePenalty + Length(offset) / 100);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

void Navigator::Focus(Selectable* selectable) {
    Select(selectable);
    // A candidate may have been reachable only by scrolling, so taking the focus must also bring
    // it into view.
    if (auto* view = selectable ? selectable->GetComponentInParent<ScrollView>() : nullptr) {
        view->ScrollTo(selectable->GetRectTransform());
    }
}

}  // namespace engine
