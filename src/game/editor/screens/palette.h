#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/editor/edit_unit.h"

/// An item of the palette, from which a new unit is dragged into the map.
class EditUnitUI : public Component, public IBeginDragHandler {
public:
    Template unitTemplate;

    static void Describe(Type<EditUnitUI>& type);
    void OnBeginDrag(const PointerEvent& event) override;
    void Update() override;

private:
    Ref<EditUnit> _draggedUnit;
    bool isDragging = false;
    std::optional<int>
        _finger;  ///< The one that drags, which need not be the first on the screen, until it lifts.
};

/// Binds the first text below it to the translation that goes by its object's name.
class ElementDescription : public Component {
public:
    std::string keyPrefix;  ///< Where this is set, it binds itself when it wakes.

    static void Describe(Type<ElementDescription>& type);
    void Awake() override;
    void AddElement(const std::string& elementName);
};
