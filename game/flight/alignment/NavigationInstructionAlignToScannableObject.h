// Brings the player ship within scanning distance of a scannable object and keeps it pointed at
// it; the comms station may scan while the ship is inside the distance and facing the object. It
// runs until another order replaces it.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class CommsStation;
class ScannableObject;

class NavigationInstructionAlignToScannableObject : public NavigationInstructionBase {
public:
    // The ship's forward against the line to the object: at least this to scan.
    static constexpr float c_facingDot = 0.2f;

    NavigationInstructionAlignToScannableObject(ShipSystems* playerShip, ScannableObject* scannable, float radius);

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override { End(); }
    void DoFinish() override { End(); }
    InstructionBaseRunResult Run() override;

    // Whether the station may scan: inside the radius and facing the object within the limit.
    static bool CanScanFrom(float distance, float radius, float facingDot);

    engine::Handle<ScannableObject> m_scannable;
    float m_radius;

private:
    CommsStation* Comms() const;
    void End();
};
