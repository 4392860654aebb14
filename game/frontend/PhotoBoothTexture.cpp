/*
 * Gives back the render texture the pool holds for an owner, or sets up a new one and hands it to
 * the pool.
 */
#include "game/frontend/PhotoBoothTexture.h"

#include <memory>

#include "engine/render/RenderTexture.h"

using OstervaineCommon::TexturePool;

TexturePool::ActiveTexturePtr GetOrMakeBoothTexture(TexturePool& pool, const OstervaineCommon::TextureOwner& owner,
                                                    int32_t width, int32_t height, int32_t antiAliasing,
                                                    engine::FilterMode filter, int32_t depthBits) {
    // A picture already held is returned as it is; its size and settings are not compared with the
    // arguments.
    if (TexturePool::ActiveTexturePtr entry = pool.GetAssociatedTexture(owner)) return entry;
    auto texture = std::make_unique<engine::RenderTexture>(width, height, depthBits);
    texture->SetUseMipMap(false);
    texture->SetFilterMode(filter);
    texture->SetAntiAliasing(antiAliasing);
    texture->Create();
    return pool.AssociateRenderTexture(owner, std::move(texture));
}
