#pragma once

#include "game/core/singletons.h"

/// Counts the day's uploads, by the network clock.
class UploadManager : public SceneSingleton<UploadManager> {
public:
    static constexpr int dailyLimit = 3;

    static void Describe(Type<UploadManager>& type);

    /// Starts the count afresh on a new day.
    void CheckUploadDate();
    static int UploadCount();
    static void CountUpload();
};
