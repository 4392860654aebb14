// The front end's ship-and-crew photo booth as the saved records see it: it renders a stored crew
// and ship off screen into a texture of the texture pool associated with a token.
#pragma once

#include <cstdint>

#include "game/frame/core/Singleton.h"
#include "game/frame/persistence/SaveDataRecords.h"

namespace OstervaineCommon {
class TextureOwner;
}

class ShipAndCrewPhotoRenderer : public OstervaineCommon::Singleton<ShipAndCrewPhotoRenderer> {
public:
    // Queues the render into a pooled render texture of that size associated with the token,
    // creating it when the token has none; the picture is ready some frames later.
    virtual void UpdateFor(const CrewList& crew, const ShipUpgradeData& ship,
                           const OstervaineCommon::TextureOwner& token, int32_t width, int32_t height) = 0;
};
