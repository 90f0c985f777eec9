#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class SpriteRenderer;
}

class Charge;

enum class DeviceTriggerType { None, Once, Repeat };
REFLECT_ENUM(DeviceTriggerType, None, Once, Repeat)

/// Takes the charge from a charged drop, and keeps it for an uncharged water drop.
class ElectricStorageDevice : public Component {
public:
    DeviceTriggerType deviceTriggerType = DeviceTriggerType::None;  ///< All three behave alike.
    Ref<Charge> chargeTemplate;  ///< The kept orb. The device is full while its object is active.
    Ref<SpriteRenderer> faceSpriteRenderer;
    std::vector<Sprite> faceSprite;  ///< Full, then empty.

    static void Describe(Type<ElectricStorageDevice>& type);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsFull() const;
    void SetChargeActive(bool active);
};
