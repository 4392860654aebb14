/*
 * One update settles a raised flag: it withdraws the shared modifier, then clears the flag even
 * without a manager.
 */
#include "game/interface/input/PlatformPauseSupport.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlatformPauseSupport);

void PlatformPauseSupport::Update() {
    if (!m_isPaused) return;
    if (GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance()) speed->RemoveTimeModifier(m_pause);
    m_isPaused = false;
}
