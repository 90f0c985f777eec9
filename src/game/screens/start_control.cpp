/*
 * Fills the level-select screen. Start dresses each button by its level's record, picks the panel
 * for a first or a later game, and makes sure that the map and icon folders exist. The button of
 * an unlocked level loads its scene, while that of a locked one opens the unlock panel.
 */
#include "game/screens/start_control.h"

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/my_click_event.h"
#include "game/level/level_manager.h"
#include "game/screens/unlock_level_panel.h"

void StartControl::Describe(Type<StartControl>& type) {
    REFLECT(type, unlockLevelPanel, clearSprite, unlockSprite, lockSprite, buttonList, sceneBlank, panel_1,
            panel_2, ShowUnlockUI, CheckAndCreateFolder);
}

void StartControl::Awake() {
    App().targetFrameRate = 60;
}

void StartControl::Start() {
    for (int index = 0; index < std::ssize(buttonList); ++index) {
        // Levels count from 1: the entry at index 0 is level 1, so the order of the list decides
        // which record a button shows.
        SetUpButton(buttonList[index], index + 1);
    }
    const bool isFirstGame = LevelManager::Instance().IsFirstGame();
    panel_1->SetActive(isFirstGame);
    panel_2->SetActive(!isFirstGame);
    for (const char* folder : {"Templates", "MyMaps", "DownloadMaps", "Icons"}) {
        CheckAndCreateFolder(folder);
    }
}

void StartControl::SetUpButton(const LevelButton& entry, int level) {
    LevelManager& records = LevelManager::Instance();
    LevelButtonUI& button = *entry.levelButtonUI;
    // The records go by `level`, but a tap goes by the button's own scene index, copied here for
    // the callbacks.
    const int scene = button.sceneIndex;
    if (records.CheckLevelIsUnlock(level)) {
        button.spriteImage->sprite = entry._sprite;
        button.lockImage->sprite = records.CheckLevelIsClear(level) ? clearSprite : unlockSprite;
        button.levelButton->onClick.AddListener(this,
                                                [scene] { MyClickEvent::instance()->MyLoadScene(scene); });
    } else {
        button.spriteImage->sprite = sceneBlank;
        button.lockImage->sprite = lockSprite;
        button.levelButton->onClick.AddListener(this, [this, scene] { ShowUnlockUI(scene); });
    }
}

void StartControl::ShowUnlockUI(int index) {
    // The index is set before the panel is switched on, so that it does not come up with that of
    // an earlier tap.
    unlockLevelPanel->unlockIndex = index;
    unlockLevelPanel->EventTriggerAddListener();
    unlockLevelPanel->object->SetActive(true);
}

void StartControl::CheckAndCreateFolder(const std::string& folderName) const {
    const Path path = Files::Resolve(folderName);
    std::error_code error;
    // The call returns false both on failure and for a folder that already exists; only the error
    // code tells the two apart.
    if (std::filesystem::create_directories(path, error)) {
        Log::Info("文件夹创建成功：{}", path.string());
    } else if (error) {
        Log::Error("无法创建文件夹：{}", error.message());
    } else {
        Log::Info("文件夹已存在：{}", path.string());
    }
}
