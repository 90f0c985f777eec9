#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

/// Opens at the goal of a play-test. It is the only way to share a map, so every shared map can be cleared.
class EditClearUI : public Component {
public:
    Ref<InputField> inputField;
    Ref<Text> creator;
    Ref<Text> upLoadText;
    Ref<Button> upLoadButton;
    Ref<Button> editButton;
    Ref<Image> icon;

    static void Describe(Type<EditClearUI>& type);
    void OnEnable() override;
    void Start() override;

    /// Shares the layout that was play-tested, under the name in the field. After a refusal the panel stays.
    void OnUploadMap();

private:
    Task<> Upload(std::string mapName);
};
