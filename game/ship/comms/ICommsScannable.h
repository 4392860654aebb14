// What the comms station's scan asks of the object the ship has aligned with; the flight side's
// scannable implements it, so the ship never includes flight.
#pragma once

#include "engine/math/Vector3.h"

class ICommsScannable {
public:
    virtual ~ICommsScannable() = default;
    virtual void StartScanning() = 0;
    virtual void SetScanned() = 0;
    virtual engine::Vector3 GetScanPosition() const = 0;
    // With a direct beam the ship leaves along the line from the align-to node to the
    // navigate-toward node instead of straight away from the object.
    virtual bool DirectScanBeamToAlignment() const { return false; }
    virtual engine::Vector3 GetAlignToPosition() const { return GetScanPosition(); }
    virtual engine::Vector3 GetNavigateTowardPosition() const { return GetScanPosition(); }
};
