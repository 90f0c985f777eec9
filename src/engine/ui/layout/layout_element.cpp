/*
 * Lists the three fields of a layout element that reflection sees.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/reflection/reflect.h"

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    REFLECT(type, ignoreLayout, flexibleWidth, flexibleHeight);
}

}  // namespace engine
