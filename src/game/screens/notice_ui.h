#pragma once

#include "game/core/prelude.h"

namespace engine {
class Text;
}

/// A pop-up that shows a text, or several in turn, each until the player closes it.
class NoticeUI : public Component {
public:
    int index = 0;  ///< How many texts of the queue have been shown.
    bool isOpen = false;
    Ref<Text> content;
    Event<> closeEvent;  ///< Emptied once it has been raised.

    static void Describe(Type<NoticeUI>& type);

    void Open(const std::string& information);
    void Open(const std::vector<std::string>& informations) { StartRoutine(OpenInTurn(informations)); }
    void Close();

private:
    Task<> OpenInTurn(std::vector<std::string> informations);
};
