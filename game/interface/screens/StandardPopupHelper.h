// The one place that shows the two standard popups: a two-button question (title, message, a
// confirm and a cancel answer) and a one-button notice. Both calls queue the popup with the popup
// manager and return at once; the texts are filled in when the popup's turn comes.
#pragma once

#include <functional>

#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
}
namespace OstervaineCommon {
class UIPopUp;
}

class StandardPopupHelper : public OstervaineCommon::Singleton<StandardPopupHelper> {
public:
    using Action = std::function<void()>;

    void VisitFields(engine::FieldVisitor& v) override;

    // Answer the queued copy (nullptr when nothing could be queued).
    OstervaineCommon::UIPopUp* ShowStandardPopup(ProcessedStringPtr title, ProcessedStringPtr message,
                                                 ProcessedStringPtr confirm, ProcessedStringPtr cancel, Action onYes,
                                                 Action onNo, bool yesIsDefault);
    OstervaineCommon::UIPopUp* ShowStandardPopupOKOnly(ProcessedStringPtr title, ProcessedStringPtr message,
                                                       ProcessedStringPtr confirm, Action onYes);

    void SetTemplates(engine::Template* twoButtons, engine::Template* oneButton) {
        m_standardPopup = twoButtons;
        m_standardPopupOKOnly = oneButton;
    }

private:
    engine::Template* m_standardPopup = nullptr;
    engine::Template* m_standardPopupOKOnly = nullptr;
};
