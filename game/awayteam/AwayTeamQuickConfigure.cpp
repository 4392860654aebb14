/*
 * Applies an option's switch to the objects it lists. SetToggle flips the stored state and then
 * pushes it to both lists, so the state and the objects change together.
 */
#include "game/awayteam/AwayTeamQuickConfigure.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamQuickConfigure);

void AwayTeamQuickConfigure::ToggleableOption::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_name", m_name);
    engine::Field(v, "m_toEnable", m_toEnable);
    engine::Field(v, "m_toDisable", m_toDisable);
    engine::Field(v, "m_currentlyToggled", m_currentlyToggled);
}

void AwayTeamQuickConfigure::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_options", m_options); }

void AwayTeamQuickConfigure::SetToggle(int index) {
    // An index outside the list, negative ones included, changes nothing.
    if (index < 0 || index >= static_cast<int>(m_options.size())) return;
    ToggleableOption& option = m_options[index];
    // The flip comes first because both loops read the new state.
    option.m_currentlyToggled = !option.m_currentlyToggled;
    for (const auto& object : option.m_toEnable)
        if (object) object->SetActive(option.m_currentlyToggled);
    // Runs second, so an object in both lists ends inactive when the option turns on.
    for (const auto& object : option.m_toDisable)
        if (object) object->SetActive(!option.m_currentlyToggled);
}
