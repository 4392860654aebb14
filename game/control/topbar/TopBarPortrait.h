// A speaker's hold on a crew record's pooled portrait: taken on first use, counted as one user of
// the pool's texture however often it is asked for, released once when the hold ends.
#pragma once

#include "game/frame/content/TexturePool.h"

namespace engine {
class Texture;
}
class CrewMemberData;

class TopBarPortrait {
public:
    TopBarPortrait() = default;
    TopBarPortrait(const TopBarPortrait&) = delete;
    TopBarPortrait& operator=(const TopBarPortrait&) = delete;
    ~TopBarPortrait() { Release(); }

    // The record's portrait (rendered by the photo booth when missing), or nullptr without a pool.
    engine::Texture* Get(CrewMemberData* record);
    void Release();
    bool IsHeld() const { return m_activeTexture != nullptr; }

private:
    OstervaineCommon::TexturePool::ActiveTexturePtr m_activeTexture;
};
