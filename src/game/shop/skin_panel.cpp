/*
 * Builds the skin shop's rows and keeps its leaf count current. Awake makes one row for each
 * catalogue, and the rows make their own buttons. While the panel is enabled, the count follows
 * the leaf message.
 */
#include "game/shop/skin_panel.h"

#include "engine/ui/text.h"
#include "game/core/lists.h"
#include "game/core/message_event_center.h"
#include "game/progression/life_leaf_manager.h"
#include "game/shop/skin_type_panel.h"
#include "game/shop/skin_ui_confirm_panel.h"

void SkinPanel::Describe(Type<SkinPanel>& type) {
    REFLECT(type, leafCountText, confirmPanel, skinDataSoList, elementParent, skinTypePanelTemplate,
            skinTypePanels, _soErrorInfo, UpdateLeaf, CheckSkinSo);
}

void SkinPanel::Awake() {
    if (skinDataSoList.empty()) {
        skinDataSoList = SkinDataSO::Catalogues();
    }
    for (const Asset<SkinDataSO>& catalogue : skinDataSoList) {
        Instantiate(skinTypePanelTemplate, elementParent.Get(), [&](SceneObject& row) {
            row.name = catalogue->typeStr;
            // Set in the setup callback because SkinTypePanel::Awake builds its buttons from the
            // catalogue and makes none without it.
            skinTypePanels.emplace_back(row.GetComponent<SkinTypePanel>())->skinDataSo = catalogue;
        });
    }
}

void SkinPanel::OnEnable() {
    // The message tells only of later changes, so the present count is written first.
    UpdateLeaf(LifeLeafManager::Instance().lifeLeafCount);
    MessageEventCenter::AddListener(MessageType::OnChangeLifeLeavesCount, this, &SkinPanel::UpdateLeaf);
}

void SkinPanel::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeLifeLeavesCount, this, &SkinPanel::UpdateLeaf);
}

void SkinPanel::UpdateLeaf(int count) {
    leafCountText->text = fmt::format("x {}", count);
}

// Type names must be unique because rows pick out their own skin messages by that name. For types
// a, b, a the message names a.
bool SkinPanel::CheckSkinSo() {
    const auto* repeated =
        FirstRepeated(skinDataSoList, [](const Asset<SkinDataSO>& catalogue) { return catalogue->typeStr; });
    if (repeated) {
        _soErrorInfo = fmt::format("存在重复类型名{}，类型名需要唯一", (*repeated)->typeStr);
    }
    return repeated != nullptr;
}
