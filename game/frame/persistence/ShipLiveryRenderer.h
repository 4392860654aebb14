// The front end's livery booth as the ship records see it: it composes a record's livery (base
// texture in its colours, art, texts) off screen into a texture of the texture pool associated with
// the record's livery owner.
#pragma once

#include "game/frame/core/Singleton.h"

namespace OstervaineCommon {
class TextureOwner;
}
class ShipUpgradeData;

class ShipLiveryRenderer : public OstervaineCommon::Singleton<ShipLiveryRenderer> {
public:
    // Queues the render of `ship`'s livery into the owner's pooled render texture, made when the
    // owner has none (the booth's size times `targetScale`); the picture is ready a frame later.
    // `isChicken` adds the cheat-mode badge; `pointFilter` samples it unsmoothed.
    virtual void UpdateTextureFor(const ShipUpgradeData& ship, const OstervaineCommon::TextureOwner& owner,
                                  float targetScale, bool isChicken, bool pointFilter) = 0;
};
