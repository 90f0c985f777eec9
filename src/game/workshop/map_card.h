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
    /// Whether names show "*" for what the font cannot draw.
    virtual bool IsFontSafe() const { return true; }
    /// Shows what another player wrote, never as markup.
    void ShowPlainly(Text& label, const std::string& text) const;
    void ShowCard();
    /// Counts one like, here and on the server, and disables the button.
    void Like();
};
