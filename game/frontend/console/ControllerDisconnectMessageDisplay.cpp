/*
 * Switches the assigned message object off in Update whenever something else has switched it on;
 * an empty handle is ignored.
 */
#include "game/frontend/console/ControllerDisconnectMessageDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ControllerDisconnectMessageDisplay);

void ControllerDisconnectMessageDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_controllerDisconnectedMessage", m_controllerDisconnectedMessage);
}

void ControllerDisconnectMessageDisplay::Update() {
    // An already hidden message is left alone, avoiding a needless SetActive call.
    if (engine::GameObject* message = m_controllerDisconnectedMessage.Get(); message && message->GetActiveSelf())
        message->SetActive(false);
}
