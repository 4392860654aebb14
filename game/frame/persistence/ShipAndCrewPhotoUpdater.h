// The front end's photo booth manager as the campaign save sees it: each campaign save asks it
// for a new photo of the slot's crew and ship, and does not wait for the photo.
#pragma once

#include "game/frame/core/Singleton.h"

class ShipAndCrewPhotoUpdater : public OstervaineCommon::Singleton<ShipAndCrewPhotoUpdater> {
public:
    // Starts rendering the current slot's crew and ship into its photo file over some frames;
    // nothing while a refresh is running.
    virtual void UpdateShipAndCrewPhoto() = 0;
};
