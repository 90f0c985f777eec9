/*
 * Keeps up to two labels in step with the path announced by the OnLoadEditMap message, listening
 * only while the component is enabled.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/core/message_event_center.h"
#include "game/editor/map_paths.h"

/// Shows the name of the map that is being loaded; nothing for a template.
class ShowLoadText : public Component {
public:
    Ref<Text> _Text;
    Ref<Text> tmpText;
    std::string loadDataName;  ///< The last path.

    static void Describe(Type<ShowLoadText>& type) {
        REFLECT(type, _Text, tmpText, loadDataName, OnLoadEditMap);
    }
    void OnEnable() override {
        MessageEventCenter::AddListener(MessageType::OnLoadEditMap, this, &ShowLoadText::OnLoadEditMap);
    }
    void OnDisable() override {
        // Undoes the registration made in OnEnable; without it, enabling again would register the
        // same listener twice.
        MessageEventCenter::RemoveListener(MessageType::OnLoadEditMap, this, &ShowLoadText::OnLoadEditMap);
    }

    void OnLoadEditMap(const std::string& path) {
        loadDataName = path;
        for (const Ref<Text>& widget : {_Text, tmpText}) {
            // Either label may be left unset.
            if (widget) {
                widget->text = MapPaths::NameIn(path);
            }
        }
    }
};
