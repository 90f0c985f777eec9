#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"
#include "services/map_store.h"

enum class QueryType { 推荐, 最新, 最热, 我的, 搜索 };
REFLECT_ENUM(QueryType, 推荐, 最新, 最热, 我的, 搜索)

enum class DateGap { 无, 日, 周, 月, 年 };
REFLECT_ENUM(DateGap, 无, 日, 周, 月, 年)

/// A shared map as the game holds it. Its cell, the detail screen and the run scene share one of these.
struct MapData : services::MapRecord {
    std::string time;  ///< The day of the upload.
    bool isMyLocal = false;
    Sprite sprite;  ///< Empty until the icon has arrived.

    MapData() = default;
    explicit MapData(services::MapRecord record);

    /// Clears for every hundred downloads, at most 100.
    int ClearPercent() const;
};
