/*
 * Registers the display settings component and passes its widget handles, apply state and mode
 * texts to a field visitor. No button is subscribed and no display mode is read or set here.
 */
#include "game/frontend/mainmenu/DisplaySettings.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/mainmenu/CycleButtons.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DisplaySettings);

// The m_previous and m_new values are not visited, so they start from the defaults in the class. A
// new field that content should fill needs its own line here, under the name that content uses.
void DisplaySettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_resolutionButtons", m_resolutionButtons);
    engine::Field(v, "m_screenButtons", m_screenButtons);
    engine::Field(v, "m_fullScreenButtons", m_fullScreenButtons);
    engine::Field(v, "m_resolutionText", m_resolutionText);
    engine::Field(v, "m_screenNumber", m_screenNumber);
    engine::Field(v, "m_fullScreenType", m_fullScreenType);
    engine::Field(v, "m_revertCounter", m_revertCounter);
    engine::Field(v, "m_applyButton", m_applyButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
    engine::Field(v, "m_applyOKButton", m_applyOKButton);
    engine::Field(v, "m_applyRevertButton", m_applyRevertButton);
    engine::Field(v, "m_applyCounterHierarchy", m_applyCounterHierarchy);
    engine::Field(v, "m_mainHierarchy", m_mainHierarchy);
    engine::Field(v, "m_applyState", m_applyState);
    engine::Field(v, "m_fullScreenModeTexts", m_fullScreenModeTexts);
}
