#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The base of the controls: it shows hovering, pressing and being disabled, and can take the focus.
/// A class that overrides one of the calls implemented here calls it too.
class Selectable : public UIComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    bool navigable = true;       ///< Whether keys and gamepads can reach it. See also `NavigationGroup`.
    bool focusFirst = false;     ///< The focus starts here when its panel opens.
    bool answersCancel = false;  ///< Escape and the pad's B work it, while nothing covers it.
    Ref<Graphic> targetGraphic;  ///< What is tinted; by default its object's own graphic.
    float squash = 0.05f;  ///< How much smaller it is drawn while pressed. The transform stays as it is.

    static void Describe(Type<Selectable>& type);
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Running, and allowed by its own switch and by every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _presses > 0; }
    bool IsSelected() const;
    void Select();

    /// It has gained or lost the focus. A press on it gives it the focus, and a press elsewhere takes it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Return or the pad's A, while it has the focus.
    virtual void OnSubmit() {}
    /// An arrow, while it has the focus. True where it used the step, and the focus is to stay.
    virtual bool OnMove(Vec2Int /*direction*/) { return false; }
    /// Escape or the pad's B, while it has the focus. True where it used the press.
    virtual bool OnCancel() { return false; }

    /// Submits it as a key does, with a flash of the pressed look.
    void Submit();
    /// How the canvas draws it and all that it holds.
    float DrawnScale() const { return 1 + squash * (_hoverLook / 2 * (1 - _pressLook) - _pressLook); }

private:
    int _hovers = 0;
    int _presses = 0;
    float _hoverLook = 0;  ///< These two ease between 0 and 1.
    float _pressLook = 0;
};

/// Says whether keys and gamepads reach the controls below it; the nearest group decides, and without one
/// they do. A level's display turns it off, since those keys belong to the player, and its panels turn it on
/// again.
class NavigationGroup final : public Component {
public:
    bool navigable = true;

    static void Describe(Type<NavigationGroup>& type);
};

}  // namespace engine
