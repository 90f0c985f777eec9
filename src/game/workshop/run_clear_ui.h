#pragma once

#include "game/workshop/map_card.h"

/// Opens at the goal of a shared map: counts the clear and the time, once, and offers a like.
class RunClearUI : public MapCard {
public:
    Ref<Text> downloadCount;
    Ref<Text> clearRate;
    Ref<Text> fastUser;
    Ref<Text> fastTime;
    Ref<Text> myTime;

    static void Describe(Type<RunClearUI>& type);
    void Start() override;
    void UpdateUI();

private:
    bool IsFontSafe() const override { return false; }
};
