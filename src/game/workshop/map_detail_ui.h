#pragma once

#include "game/workshop/map_card.h"

class MapItemUI;

/// The browser's view of the map that was touched last, with the buttons to play, like and delete it.
class MapDetailUI : public MapCard {
public:
    Ref<Text> popularity;
    Ref<Text> clearRate;
    Ref<Text> fastUser;
    Ref<Text> fastTime;
    Ref<Button> playButton;
    Ref<Button>
        deleteUIButton;  ///< Leads to the question; offered on the 我的 tab, for the account's own maps.
    Ref<Button> deleteButton;
    Ref<MapItemUI> mapItemUI;
    Event<> onShown;

    static void Describe(Type<MapDetailUI>& type);
    void Start() override;
    void Update() override;

    void Show(MapItemUI& cell);
    /// Does nothing while no cell is bound.
    void UpdateUI();

private:
    bool CanDelete() const;
    void Play();
    void OnLike();
};
