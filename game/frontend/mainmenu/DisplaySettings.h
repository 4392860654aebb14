// The display-mode popup of desktop builds. This platform has no display modes to choose (the main
// menu hides its button): the component carries its data only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
// The class holds only handles to this type and the three below, so forward declarations are
// enough for this header.
class GameObject;
}
class CycleButtons;
class StandardButton;
class TextSetter;

class DisplaySettings : public engine::Component {
public:
    // The values are written out because m_applyState goes through VisitFields: renumbering them
    // would change the meaning of any number already stored.
    enum class ApplyState : int32_t { Waiting = 0, OK = 1, Cancel = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    engine::Handle<CycleButtons> m_resolutionButtons;
    engine::Handle<CycleButtons> m_screenButtons;
    engine::Handle<CycleButtons> m_fullScreenButtons;
    engine::Handle<TextSetter> m_resolutionText;
    engine::Handle<TextSetter> m_screenNumber;
    engine::Handle<TextSetter> m_fullScreenType;
    engine::Handle<TextSetter> m_revertCounter;
    engine::Handle<StandardButton> m_applyButton;
    engine::Handle<StandardButton> m_cancelButton;
    engine::Handle<StandardButton> m_applyOKButton;
    engine::Handle<StandardButton> m_applyRevertButton;
    engine::Handle<engine::GameObject> m_applyCounterHierarchy;
    engine::Handle<engine::GameObject> m_mainHierarchy;
    // Two matching sets of five values follow, previous and new: width, height, full-screen flag,
    // full-screen mode and display. Neither set is passed to the field visitor, so both begin at
    // zero or false.
    int32_t m_previousWidth = 0;
    int32_t m_previousHeight = 0;
    bool m_previousFullScreen = false;
    int32_t m_previousFullScreenMode = 0;
    int32_t m_previousDisplay = 0;
    int32_t m_newWidth = 0;
    int32_t m_newHeight = 0;
    bool m_newFullScreen = false;
    int32_t m_newFullScreenMode = 0;
    int32_t m_newDisplay = 0;
    ApplyState m_applyState = ApplyState::Waiting;
    // Four default text keys, from exclusive full screen at index 0 to windowed at index 3. The
    // vector is visited, so loaded content can replace the list.
    std::vector<std::string> m_fullScreenModeTexts{"ui_display_exclusive_full_screen", "ui_display_full_screen_window",
                                                   "ui_display_maximized_window", "ui_display_windowed"};
};
