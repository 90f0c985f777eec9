/*
 * Registers the component types of the interface in one call. Register takes them as template
 * arguments, so the headers that declare them are included here, and a new type needs both its
 * header and a place in a list.
 */
#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterInterfaceComponents() {
    Register<RectTransform, Canvas, WorldCanvas, CanvasGroup, ClipMask, Graphic, Image>();
    Register<Selectable, NavigationGroup, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView>();
    Register<EventTrigger, Joystick, Text, InputField, Dropdown>();
}

}  // namespace engine
