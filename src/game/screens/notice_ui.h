#pragma once

#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// A pop-up that shows a text, or several in turn, each until the player closes it.
class NoticeUI : public Component {
public:
    int index = 0;  ///< The place in the present queue.
    bool isOpen = false;
    Ref<Text> content;
    Event<> closeEvent;  ///< What code adds runs at the next close only.

    static void Describe(Type<NoticeUI>& type);
    void Awake() override;
    void Open(const std::string& information);
    void Open(std::vector<std::string> informations);
    void Close();

private:
    Task<> ShowInTurn(std::vector<std::string> informations);

    Ref<CanvasGroup> _canvasGroup;
};
