#pragma once

#include "engine/ui/image.h"
#include "game/core/prelude.h"

/// Goes with an image that shows skins. The drop's bodies have no face and a wide margin, so for those it
/// shows `face` and enlarges the picture.
class SkinPicture : public Component {
public:
    Ref<SceneObject> face;
    float dropScale = 1.4f;

    static void Describe(Type<SkinPicture>& type) { REFLECT(type, face, dropScale); }

    void LateUpdate() override {
        const bool isDrop = GetComponent<Image>()->sprite.Name().starts_with("drop/");
        if (isDrop != face->IsActiveSelf()) {
            face->SetActive(isDrop);
            transform->SetLocalScale(isDrop ? dropScale : 1);
        }
    }
};
