#include "game/screens/notice_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

void NoticeUI::Describe(Type<NoticeUI>& type) {
    REFLECT(type, index, isOpen, content, closeEvent, Close);
    type.Member<Overload<const std::string&>(&NoticeUI::Open)>("Open");
}

void NoticeUI::Open(const std::string& information) {
    isOpen = true;
    GetComponent<CanvasGroup>()->SetShown(true);
    content->text = information;
    ++index;
}

void NoticeUI::Close() {
    isOpen = false;
    GetComponent<CanvasGroup>()->SetShown(false);
    closeEvent.Invoke();
    closeEvent.Clear();
}

Task<> NoticeUI::OpenInTurn(std::vector<std::string> informations) {
    for (int next = 0; next < std::ssize(informations); ++next) {
        while (isOpen) {
            co_await NextFrame();
        }
        index = next;
        Open(informations[next]);
    }
}
