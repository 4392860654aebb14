/*
 * Fills the hash name from the asset's name on first use, so a later rename does not change the
 * key.
 */
#include "game/frontend/audio/MusicSelectionRuleTriggerName.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(MusicSelectionRuleTriggerName);

const std::string& MusicSelectionRuleTriggerName::GetHashName() const {
    // Empty stands for not yet cached, so an asset without a name is asked again on each call.
    if (m_hashNameCached.empty()) m_hashNameCached = GetName();
    return m_hashNameCached;
}
