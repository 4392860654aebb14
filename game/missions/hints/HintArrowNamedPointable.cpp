/*
 * Keeps one entry of the hint-arrow manager in step with this component: enabling adds it,
 * disabling removes it and renaming moves it. m_isRegistered remembers that the entry was made, so
 * that it is neither added twice nor removed without having been added.
 */
#include "game/missions/hints/HintArrowNamedPointable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/hints/HintArrowPointerManager.h"

VX_REGISTER_COMPONENT(HintArrowNamedPointable);

namespace {

bool InMission() {
    const CurrentGameState* state = CurrentGameState::Instance();
    return state && state->GetModeHint() == CurrentGameState::ModeHint::InMission;
}

}  // namespace

void HintArrowNamedPointable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_name", m_name);
    engine::Field(v, "m_target", m_target);
}

// Resolved at each registration, so a later change of m_target reaches the manager only with the
// next one.
engine::GameObject* HintArrowNamedPointable::Target() {
    engine::GameObject* target = m_target.Get();
    return target ? target : &GetGameObject();
}

void HintArrowNamedPointable::OnEnable() {
    HintArrowPointerManager* manager = HintArrowPointerManager::Instance();
    if (!InMission() || m_isRegistered || !manager) return;
    m_isRegistered = true;
    manager->RegisterPointable(m_name, Target());
}

void HintArrowNamedPointable::OnDisable() {
    HintArrowPointerManager* manager = HintArrowPointerManager::Instance();
    if (!InMission() || !m_isRegistered || !manager) return;
    m_isRegistered = false;
    manager->RemovePointable(m_name);
}

void HintArrowNamedPointable::SetName(const std::string& name) {
    if (name == m_name) return;
    HintArrowPointerManager* manager = HintArrowPointerManager::Instance();
    if (m_isRegistered && manager) {
        // The old entry has to go while m_name still holds its name.
        manager->RemovePointable(m_name);
        m_name = name;
        manager->RegisterPointable(m_name, Target());
        return;
    }
    // With no entry to move, the name is only stored for a later registration.
    m_name = name;
}
