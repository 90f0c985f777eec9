#pragma once

#include "game/core/prelude.h"

/// What an advert is watched for.
enum class AdAwardType {
    无敌泡泡,
    解锁下一关,
    增加生命叶子重生,
    商店增加生命叶子,
    标题增加生命叶子,
    标题完成生命叶子生长,
    恢复玩家损耗的叶子,
};
REFLECT_ENUM(AdAwardType, 无敌泡泡, 解锁下一关, 增加生命叶子重生, 商店增加生命叶子, 标题增加生命叶子,
             标题完成生命叶子生长, 恢复玩家损耗的叶子)
