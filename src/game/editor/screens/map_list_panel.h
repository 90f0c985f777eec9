#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

/// What the drafts and the templates share: a list of maps, each a button with a name and an icon.
class MapListPanel : public Component {
public:
    Ref<Transform> mapsParent;
    Template mapMiniItemTemplate;

    static void Describe(Type<MapListPanel>& type) { REFLECT(type, mapsParent, mapMiniItemTemplate); }

protected:
    /// Without an icon, the item keeps its template's picture.
    SceneObject& AddItem(const std::string& objectName, const std::string& shownName, const Sprite& icon,
                         std::function<void()> onTap);
};
