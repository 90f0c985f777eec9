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
    /// The name under which a guest's fastest time is kept.
    static constexpr const char* guestHolder = "匿名";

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
    /// Shows the name of who holds a record. A guest's is kept as "匿名", which is shown in the player's
    /// language.
    void ShowHolder(Text& label, const std::string& name) const;
    void ShowCard();
    /// Counts one like, here and on the server, and disables the button.
    void Like();
};
