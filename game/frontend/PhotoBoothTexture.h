// The pooled picture a photo booth draws into for one owner, made on the first request.
#pragma once

#include <cstdint>

#include "engine/render/RenderTexture.h"
#include "game/frame/content/TexturePool.h"

// The owner's picture, or a new one of the given size (no mip maps; 16-bit depth and bilinear
// unless asked otherwise) with the given anti-aliasing samples; none when the pool cannot hold it.
OstervaineCommon::TexturePool::ActiveTexturePtr GetOrMakeBoothTexture(
    OstervaineCommon::TexturePool& pool, const OstervaineCommon::TextureOwner& owner, int32_t width, int32_t height,
    int32_t antiAliasing, engine::FilterMode filter = engine::FilterMode::Bilinear, int32_t depthBits = 16);
