// The front end's photo booth manager as the campaign save sees it: each campaign save asks it
// for a new photo of the slot's crew and ship, and does not wait for the photo.
#pragma once

#include <cstdint>

#include "game/frame/core/Singleton.h"

namespace engine {
class Texture;
}

class ShipAndCrewPhotoUpdater : public OstervaineCommon::Singleton<ShipAndCrewPhotoUpdater> {
public:
    // Starts rendering the current slot's crew and ship into its photo file over some frames;
    // nothing while a refresh is running.
    virtual void UpdateShipAndCrewPhoto() = 0;
    // The picture of a slot in the current game mode (the slot screen shows it): the file's,
    // decoded once and kept by the updater, or the default picture when the slot has none or its
    // file does not read. Owned by the updater; ask again each time it is shown.
    virtual const engine::Texture* LoadShipAndCrewPhoto(int32_t slot) { return nullptr; }
};
