#pragma once

#include "game/progression/skin_data.h"

/// Puts its kind's current skin on an object, through two events that data binds to whatever shows it:
/// `"spriteVornicEvent": ["Look:SpriteRenderer.sprite"]`.
class ChangeSkin : public Component {
public:
    bool disableInOfficial = true;  ///< Official levels show the catalogue's first skin.
    Event<Sprite> spriteVornicEvent;
    Event<Sprite> textureVornicEvent;
    Asset<SkinDataSO> skinDataSo;

    static void Describe(Type<ChangeSkin>& type);
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void OnChangeSkin(const std::string& typeName, const std::string& skinName);
};
