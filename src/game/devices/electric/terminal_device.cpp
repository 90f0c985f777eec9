/*
 * Gives lever-like devices their shared handling of two terminals: Touching finds which one a
 * collider is on, and Light and DarkenTerminals recolour their sprites.
 */
#include "game/devices/electric/terminal_device.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace {

void Tint(const Collider& terminal, Color color) {
    // A terminal without a sprite of its own is simply not coloured.
    if (auto* sprite = terminal.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    }
}

}  // namespace

void TerminalDevice::Describe(Type<TerminalDevice>& type) {
    REFLECT(type, targetTransform, chargeColor, positiveCollider, negativeCollider);
}

TerminalDevice::Terminal TerminalDevice::Touching(const Collider& other) const {
    if (positiveCollider->IsTouching(other)) {
        return Terminal::Positive;
    }
    return negativeCollider->IsTouching(other) ? Terminal::Negative : Terminal::None;
}

void TerminalDevice::Light(Terminal terminal) const {
    // None has to be caught here, because the choice below treats whatever is not Positive as the
    // negative terminal.
    if (terminal != Terminal::None) {
        Tint(terminal == Terminal::Positive ? *positiveCollider : *negativeCollider, chargeColor);
    }
}

void TerminalDevice::DarkenTerminals() const {
    Tint(*positiveCollider, Color::Black());
    Tint(*negativeCollider, Color::Black());
}
