/*
 * Fills the placeholders in a text, and passes questions about the screen and the camera's view on
 * to the engine.
 */
#include "game/core/ui_extension.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

std::string UiExtension::ReplaceBracesContent(std::string_view input,
                                              const std::vector<std::string>& replacement) {
    // One pass, so that a replacement which itself holds braces, such as a map's name, is left as it is.
    std::vector<std::string_view> placeholders;
    std::string result;
    for (size_t at = 0; at < input.size();) {
        // A placeholder must close on its own line. Otherwise its brace is copied like any other
        // character.
        const size_t close = input[at] == '{' ? input.find_first_of("}\n", at) : input.npos;
        if (close == input.npos || input[close] != '}') {
            result += input[at++];
            continue;
        }
        const std::string_view placeholder = placeholders.emplace_back(input.data() + at, close + 1 - at);
        // The place in the text decides, and not the number in the braces: "{1} {0}" with "A" and
        // "B" gives "A B". A placeholder without a replacement stays as it is.
        const size_t first = std::ranges::find(placeholders, placeholder) - placeholders.begin();
        result += first < replacement.size() ? std::string_view(replacement[first]) : placeholder;
        at = close + 1;
    }
    return result;
}

SceneObject* UiExtension::GetFirstPickObject(Vec2 screenPosition) {
    return EventSystem::ObjectAt(screenPosition);
}

Rect UiExtension::OrthographicBounds(const Camera& camera) {
    return camera.ViewBounds();
}
