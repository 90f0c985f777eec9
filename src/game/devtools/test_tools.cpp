/*
 * Holds small components for trials, which do not depend on each other. Some act once at Start,
 * some offer methods through reflection, and the tween test works in every LateUpdate.
 */
#include "game/devtools/test_tools.h"

#include "engine/scene/snapshot.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/ui/image.h"
#include "game/core/scene_indexes.h"
#include "game/level/level_manager.h"
#include "game/progression/life_leaf_manager.h"

void TestTools::Describe(Type<TestTools>& type) {
    REFLECT(type, unlockLevel, GetLevel);
}

void TestTools::GetLevel() {
    unlockLevel = Preferences::GetInt("LevelState");
}

void TestNoAds::Start() {
    constexpr int plenty = 9999;
    // The test keeps a scene that is started again from adding more once there are 9999 leaves.
    if (LifeLeafManager& leaves = LifeLeafManager::Instance(); leaves.lifeLeafCount < plenty) {
        leaves.AddLifeLeafCount(plenty);
    }
    for (int index = 1; index <= scenes::lastLevelIndex; ++index) {
        LevelManager::Instance().UnlockLevel(index, true);
    }
}

void AlphaTest::Start() {
    Ref(GetComponent<Image>())->alphaHitThreshold = 0.5f;
}

void SaveObjectTest::Describe(Type<SaveObjectTest>& type) {
    REFLECT(type, saveTransform, saveName, TestSave, TestLoad);
}

void SaveObjectTest::TestSave() {
    // The object's name serves as the key, and stays in saveName for TestLoad to look up.
    saveName = saveTransform->object->name;
    SaveFile::Save(saveName, Snapshot(*saveTransform->object));
}

void SaveObjectTest::TestLoad() const {
    const Value saved = SaveFile::Load<Value>(saveName, SaveFile::defaultPath, Value::Object());
    InstantiateData(saved, SaveFile::defaultPath).name = "ceshi";
}

void ManualTweenTest::Describe(Type<ManualTweenTest>& type) {
    REFLECT(type, speed, normalTime);
}

void ManualTweenTest::LateUpdate() {
    // The built speed starts empty, so the first call builds the tween. After that, a changed
    // speed alone kills and replaces it.
    if (std::exchange(_builtSpeed, speed) != speed) {
        _tween.Kill();
        _tween = TweenMove(this, *transform, Vec3(1), speed).Relative().BySpeed().SetEase(Ease::Linear);
    }
    // The moment is set by hand in each frame, so changing normalTime moves the object back and
    // forth along the tween.
    _tween.GoTo(normalTime);
}
