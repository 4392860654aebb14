/*
 * Compares the wanted state with its own cached copy, not with the object's flag, so a change made
 * directly on the object goes unnoticed.
 */
#include "game/interface/widgets/SetActiveWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SetActiveWrapper);

void SetActiveWrapper::SetActiveFast(bool active) {
    if (m_everSet && active == m_active) return;
    m_active = active;
    m_everSet = true;
    GetGameObject().SetActive(active);
}

void SetActiveWrapper::Init(bool initialState) {
    m_active = GetGameObject().GetActiveSelf();
    // Counts the flag just read as already set, which lets SetActiveFast skip an equal
    // initialState.
    m_everSet = true;
    SetActiveFast(initialState);
}
