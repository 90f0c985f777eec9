#pragma once

#include "game/workshop/map_card.h"

/// One map in a list of the browser. A tap shows it on the detail screen.
class MapItemUI : public MapCard {
public:
    Ref<Text> popularity;
    Ref<Button> button;
    Ref<SceneObject> loadingUI;    ///< Shown until the icon arrives.
    Ref<SceneObject> chosenFrame;  ///< Shown while the detail screen shows this cell.

    static void Describe(Type<MapItemUI>& type);
    void Start() override;

    /// Also fetches the icon.
    void UpdateUI();
    void EndLoading();

private:
    void Choose();
};
