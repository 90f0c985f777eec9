#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

// Components that developers place in a scene to try something out. No shipped scene holds any of them.

/// Reads the preference "LevelState".
class TestTools : public Component {
public:
    int unlockLevel = 0;

    static void Describe(Type<TestTools>& type);
    void GetLevel();
};

/// Grants thousands of leaves, and unlocks every level.
class TestNoAds : public Component {
public:
    void Start() override;
};

/// Lets touches through wherever its image is less than half opaque.
class AlphaTest : public Component {
public:
    void Start() override;
};

/// Saves a whole object in the default save file, and makes a copy from that.
class SaveObjectTest : public Component {
public:
    Ref<Transform> saveTransform;
    std::string saveName;

    static void Describe(Type<SaveObjectTest>& type);
    void TestSave();
    /// The copy is called "ceshi".
    void TestLoad() const;
};

/// Shows one moment of a move by (1, 1, 1).
class ManualTweenTest : public Component {
public:
    float speed = 5;
    float normalTime = 0;  ///< Seconds into the move.

    static void Describe(Type<ManualTweenTest>& type);
    void LateUpdate() override;

private:
    Tween _tween;
    std::optional<float> _builtSpeed;
};

struct Maths {
    /// Maps `value` from min..max to v1..v2, and no further.
    static float Relerp(float value, float min, float max, float v1, float v2) {
        return Lerp(v1, v2, min == max ? 0 : (value - min) / (max - min));
    }
};
