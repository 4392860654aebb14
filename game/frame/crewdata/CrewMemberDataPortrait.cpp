// The crew member record's portrait, rendered by the photo booth into a texture of the texture pool.
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewPortraitBooth.h"

using OstervaineCommon::TextureOwner;
using OstervaineCommon::TexturePool;

// Made on first use and then kept, because the pool finds the texture by this object; a new one
// would lose the portrait.
const TextureOwner& CrewMemberData::GetPortraitOwner() {
    if (!m_portraitOwner) m_portraitOwner = std::make_unique<TextureOwner>();
    return *m_portraitOwner;
}

// Asks for a render only when the pool has no texture yet, then looks again. The result is null
// without a pool or booth.
engine::Texture* CrewMemberData::GetPortraitPictureTexture() {
    TexturePool* pool = TexturePool::Instance();
    if (!pool) return nullptr;
    if (engine::Texture* texture = pool->FindAssociatedTextureNotForRender(GetPortraitOwner())) return texture;
    RefreshPortrait();
    return pool->FindAssociatedTextureNotForRender(GetPortraitOwner());
}

void CrewMemberData::RefreshPortrait() {
    if (CrewPortraitBooth* booth = CrewPortraitBooth::Instance()) booth->RenderForCrewman(*this);
}
