/*
 * Fills one shop row with buttons and keeps their locked and selected marks in step with
 * SkinManager. Awake makes the buttons from the catalogue, and OnEnable refreshes both marks each
 * time the row is shown. In between, the skin message moves the selection.
 */
#include "game/shop/skin_type_panel.h"

#include "engine/localisation/localized_text.h"
#include "engine/ui/text.h"
#include "game/core/message_event_center.h"
#include "game/progression/skin_manager.h"
#include "game/shop/skin_ui_btn.h"

void SkinTypePanel::Describe(Type<SkinTypePanel>& type) {
    REFLECT(type, skinDataSo, skinUIBtnList, typeText, elementParent, btnTemplate, OnChangeSkin);
    type.Property<&SkinTypePanel::TypeName>("TypeName");
}

void SkinTypePanel::Awake() {
    if (!skinDataSo) {
        return;
    }
    typeText->GetComponent<LocalizedText>()->SetKey(SkinConstance::typeKeyPrefix +
                                                    SkinDataSO::DisplayTypeName(TypeName()));
    for (const SkinData& skin : skinDataSo->skins) {
        const Ref<SkinUIBtn> button = Instantiate(btnTemplate, elementParent.Get()).GetComponent<SkinUIBtn>();
        button->skinDataSo = skinDataSo;
        button->skinStr = skin.skinName;
        // The label joins type and skin name, so both fields must be set before this line, as they
        // must for UpdateData, which looks up the picture and price.
        button->object->name = button->ListElementLabelName();
        button->UpdateData();
        skinUIBtnList.push_back(button);
    }
}

void SkinTypePanel::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeSkin, this, &SkinTypePanel::OnChangeSkin);
    const SkinManager& skins = SkinManager::Instance();
    for (const Ref<SkinUIBtn>& button : skinUIBtnList) {
        // Ownership is read again at every showing, since it may have changed while the row was
        // hidden.
        button->UnLockSkin(skins.IsUnLockSkin(button->TypeName(), button->skinStr));
    }
    if (skinDataSo) {
        // Called directly to mark the current skin, as no message is sent just because the row
        // opens.
        OnChangeSkin(TypeName(), skins.GetTypeCurrentSkin(TypeName()));
    }
}

void SkinTypePanel::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeSkin, this, &SkinTypePanel::OnChangeSkin);
}

void SkinTypePanel::OnChangeSkin(const std::string& typeName, const std::string& skinName) {
    // The message reaches every enabled row, and a skin name means something only within its type.
    // Without this test, a change of one type would clear the marks of the others.
    if (typeName == TypeName()) {
        for (const Ref<SkinUIBtn>& button : skinUIBtnList) {
            button->SetSelect(button->skinStr == skinName);
        }
    }
}
