#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"

namespace engine {

void RegisterLayoutComponents() {
    Register<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentSizeFitter>();
}

}  // namespace engine
