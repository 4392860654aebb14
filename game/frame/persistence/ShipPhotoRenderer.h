// The front end's ship portrait booth as the ship records see it: it renders a record's ship off
// screen into a texture of the texture pool associated with the record's photo owner.
#pragma once

#include "game/frame/core/Singleton.h"

class ShipUpgradeData;

class ShipPhotoRenderer : public OstervaineCommon::Singleton<ShipPhotoRenderer> {
public:
    // Queues the portrait into the owner's pooled render texture, made when the record has none;
    // the picture is ready some frames later.
    virtual void UpdateFor(const ShipUpgradeData& ship) = 0;
};
