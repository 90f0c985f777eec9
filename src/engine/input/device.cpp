/*
 * Lets reflection read and write a device as kind and number.
 */
#include "engine/input/device.h"

#include "engine/reflection/reflect.h"

namespace engine {

void InputDevice::Describe(Type<InputDevice>& type) {
    REFLECT(type, kind, number);
}

}  // namespace engine
