/*
 * Builds one list item from the shared template and hooks up its tap, label and picture.
 */
#include "game/editor/screens/map_list_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

SceneObject& MapListPanel::AddItem(const std::string& objectName, const std::string& shownName,
                                   const Sprite& icon, std::function<void()> onTap) {
    SceneObject& item = Instantiate(mapMiniItemTemplate, mapsParent.Get());
    // EditTemplateUI later finds the item by this name.
    item.name = objectName;
    Ref(item.GetComponent<Button>())->onClick.AddListener(this, std::move(onTap));
    Ref(item.GetComponentInChildren<Text>())->text = shownName;
    if (icon) {
        // The template needs a child called Picture as soon as an icon is given.
        Ref(Ref(item.transform->Find("Picture"))->GetComponent<Image>())->sprite = icon;
    }
    return item;
}
