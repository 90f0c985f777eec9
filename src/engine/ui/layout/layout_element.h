#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Tells the layout group above it how to treat its object.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    /// Its share of the spare room along a row or column, or of the shortage. Across one, it fills the room.
    float flexibleWidth = 0;
    float flexibleHeight = 0;

    static void Describe(Type<LayoutElement>& type);
};

}  // namespace engine
