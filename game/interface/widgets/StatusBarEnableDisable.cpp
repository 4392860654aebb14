/*
 * Passes m_enabled to CustomActivate for the chosen status bar each time this component is
 * enabled, so one component can either show or hide the bar. Disabling it undoes nothing, and an
 * unset bar is skipped.
 */
#include "game/interface/widgets/StatusBarEnableDisable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/activation/ActivationExtensions.h"

VX_REGISTER_COMPONENT(StatusBarEnableDisable);

void StatusBarEnableDisable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_statusBar", m_statusBar);
    engine::Field(v, "m_enabled", m_enabled);
}

void StatusBarEnableDisable::OnEnable() {
    if (engine::GameObject* bar = m_statusBar.Get()) Common::ActivationExtensions::CustomActivate(*bar, m_enabled);
}
