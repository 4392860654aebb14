/*
 * Takes one use of a pooled texture on the first successful Get and gives it back in Release; a
 * failed Get holds nothing and is tried again.
 */
#include "game/control/topbar/TopBarPortrait.h"

#include "game/frame/crewdata/CrewMemberData.h"

engine::Texture* TopBarPortrait::Get(CrewMemberData* record) {
    if (!m_activeTexture && record) {
        OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
        // Must come before the lookup: it has a missing portrait rendered, which puts the entry
        // into the pool.
        if (pool && record->GetPortraitPictureTexture()) {
            m_activeTexture = pool->GetAssociatedTexture(record->GetPortraitOwner());
            if (m_activeTexture) m_activeTexture->Use();
        }
    }
    return m_activeTexture ? m_activeTexture->GetTexture() : nullptr;
}

void TopBarPortrait::Release() {
    if (m_activeTexture) m_activeTexture->StopUse();
    m_activeTexture.reset();
}
