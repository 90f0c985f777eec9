#pragma once

#include "game/workshop/map_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// What every screen that shows a shared map has in common.
class MapCard : public Component {
public:
    std::shared_ptr<MapData> mapData;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> creator;
    Ref<Text> likeCount;
    Ref<Text> time;
    Ref<Button> likeButton;

    static void Describe(Type<MapCard>& type);

protected:
    /// Shows what another player wrote: never as markup, and with "*" for what the font cannot draw.
    static void ShowPlainly(Text& label, const std::string& text);
    void ShowCard();
    /// Counts one like, here and on the server, and disables the button.
    void Like();
};
