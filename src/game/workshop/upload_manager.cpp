/*
 * Keeps a count in the preferences beside the day it belongs to. Call `CheckUploadDate` before
 * relying on the count, because the other two methods never look at the date.
 */
#include "game/workshop/upload_manager.h"

#include "engine/storage/preferences.h"
#include "game/core/net_time.h"

namespace {

constexpr const char* numberKey = "UpLoadMapNumber";
constexpr const char* dateKey = "UpLoadMapDate";

}  // namespace

void UploadManager::Describe(Type<UploadManager>& type) {
    REFLECT(type, CheckUploadDate);
}

void UploadManager::CheckUploadDate() {
    // The hours are fixed text, so the value changes just once a day.
    const std::string today = NetTime::Time().ToString("%m/%d/%Y 00:00:00");
    Log::Info("日期：{}", today);
    if (Preferences::GetString(dateKey) != today) {
        Log::Info("{}", Preferences::HasKey(dateKey) ? "日期不同，重置地图数据" : "不存在日期，重置地图数据");
        Preferences::SetInt(numberKey, 0);
        Preferences::SetString(dateKey, today);
    }
}

int UploadManager::UploadCount() {
    return Preferences::GetInt(numberKey);
}

void UploadManager::CountUpload() {
    Preferences::SetInt(numberKey, UploadCount() + 1);
}
