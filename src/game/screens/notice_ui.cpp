/*
 * Shows one text at a time in a pop-up. A list goes to a routine that waits until the pop-up is
 * closed, opens the next text and waits again, so Close is what moves the queue on.
 */
#include "game/screens/notice_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

void NoticeUI::Describe(Type<NoticeUI>& type) {
    REFLECT(type, index, isOpen, content, closeEvent, _canvasGroup, Close);
    type.Member<Overload<const std::string&>(&NoticeUI::Open)>("Open");
}

void NoticeUI::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void NoticeUI::Open(const std::string& information) {
    isOpen = true;
    _canvasGroup->SetShown(true);
    content->text = information;
    ++index;
}

void NoticeUI::Open(std::vector<std::string> informations) {
    if (!informations.empty()) {
        // Each Open adds one, so a list of three with no other notice in between ends at 3.
        index = 0;
        StartRoutine(ShowInTurn(std::move(informations)));
    }
}

Task<> NoticeUI::ShowInTurn(std::vector<std::string> informations) {
    // Not by `index`: another notice that opens in between moves it, and a text would be skipped.
    for (const std::string& information : informations) {
        while (isOpen) {
            co_await NextFrame();
        }
        Open(information);
    }
}

void NoticeUI::Close() {
    isOpen = false;
    _canvasGroup->SetShown(false);
    closeEvent.Invoke();
    closeEvent.RemoveAllListeners();
}
