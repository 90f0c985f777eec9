#include "engine/ui/graphic.h"

#include "engine/reflection/reflect.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    REFLECT(type, color, raycastTarget, stateTint);
}

}  // namespace engine
