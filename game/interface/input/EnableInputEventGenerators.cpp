/*
 * Enables the listed components on Start and, if asked, calls ChangeStack(false) on the
 * interaction stack.
 */
#include "game/interface/input/EnableInputEventGenerators.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(EnableInputEventGenerators);

void EnableInputEventGenerators::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_generators", m_generators);
    engine::Field(v, "m_useControllerStack", m_useControllerStack);
}

void EnableInputEventGenerators::Start() {
    // Handles that resolve to nothing are skipped. This must follow the generators' own Awake,
    // which would switch them off again.
    for (const auto& handle : m_generators)
        if (engine::Component* generator = handle.Get()) generator->SetEnabled(true);
    if (m_useControllerStack)
        if (UIInteractionStack* stack = UIInteractionStack::Instance()) stack->ChangeStack(false);
}
