/*
 * Holds one ranking row and writes its place, name and time to the texts, keeping a copy of each
 * in its fields.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/core/prelude.h"

/// One row of a ranking of times.
class TimeRankItem : public Component {
public:
    Ref<Text> UI_Index;
    Ref<Text> UI_userName;
    Ref<Text> UI_time;
    int item_Index = 0;
    std::string item_userName;
    std::string item_time;

    static void Describe(Type<TimeRankItem>& type) {
        REFLECT(type, UI_Index, UI_userName, UI_time, item_Index, item_userName, item_time, ItemUIUpdate);
    }

    /// An index of -1 keeps the row's place.
    void ItemUIUpdate(const std::string& name, const std::string& time, int index) {
        // After a call with 3, one with -1 leaves field and label at 3 while name and time still
        // change.
        if (index != -1) {
            item_Index = index;
            UI_Index->text = std::to_string(index);
        }
        UI_userName->text = item_userName = name;
        UI_time->text = item_time = time;
    }
};
