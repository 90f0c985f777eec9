/*
 * Fills the labels and the icon that the map screens share, and counts likes.
 */
#include "game/workshop/map_card.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/vornic_expansion.h"
#include "game/workshop/cloud_map_store.h"

void MapCard::Describe(Type<MapCard>& type) {
    REFLECT(type, icon, name, creator, likeCount, time, likeButton);
}

void MapCard::ShowPlainly(Text& label, const std::string& text) const {
    label.richText = false;
    label.text = IsFontSafe() ? VornicExpansion::GetAvailableString(text, label.font) : text;
}

void MapCard::ShowCard() {
    ShowPlainly(*name, mapData->name);
    ShowPlainly(*creator, mapData->creator);
    likeCount->text = std::to_string(mapData->likeCount);
    time->text = mapData->time;
    icon->sprite = mapData->sprite ? mapData->sprite : Sprite("workshop/no_icon");
}

void MapCard::Like() {
    // Turned off before the like is sent, so a second tap cannot count again.
    likeButton->interactable = false;
    CloudMapStore::Instance().AddLikeCount(*mapData);
    // The shared record is raised at once, without waiting for the server, so another screen that
    // redraws from it shows the same number.
    likeCount->text = std::to_string(++mapData->likeCount);
}
