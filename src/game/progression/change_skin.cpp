/*
 * Passes the current skin of one kind to whatever is bound to the two events. Start fetches the
 * skin chosen earlier, and the message listener, held only while enabled, follows later changes;
 * both go through OnChangeSkin.
 */
#include "game/progression/change_skin.h"

#include "game/core/message_event_center.h"
#include "game/level/level_manager.h"
#include "game/progression/skin_manager.h"

void ChangeSkin::Describe(Type<ChangeSkin>& type) {
    REFLECT(type, disableInOfficial, spriteVornicEvent, textureVornicEvent, skinDataSo, OnChangeSkin);
}

void ChangeSkin::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeSkin, this, &ChangeSkin::OnChangeSkin);
}

void ChangeSkin::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeSkin, this, &ChangeSkin::OnChangeSkin);
}

void ChangeSkin::Start() {
    if (skinDataSo) {
        OnChangeSkin(skinDataSo->typeStr, SkinManager::Instance().GetTypeCurrentSkin(skinDataSo->typeStr));
    }
}

void ChangeSkin::OnChangeSkin(const std::string& typeName, const std::string& skinName) {
    if (!skinDataSo || typeName != skinDataSo->typeStr) {
        return;
    }
    const bool isOfficial = disableInOfficial && !LevelManager::Instance().isEditLevel;
    // The catalogue needs at least one skin here, since `at` throws on an empty list.
    const SkinData* skin = isOfficial ? &skinDataSo->skins.at(0) : skinDataSo->Find(skinName);
    // An official level passes on even an empty sprite; elsewhere an empty one leaves the object's
    // look unchanged.
    if (skin && (isOfficial || skin->skinSprites)) {
        spriteVornicEvent.Invoke(skin->skinSprites);
    }
    if (skin && (isOfficial || skin->skinTextures)) {
        textureVornicEvent.Invoke(skin->skinTextures);
    }
}
