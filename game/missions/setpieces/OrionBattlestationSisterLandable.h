// The battlestation sister's landing stand-in: when it shows it arms her megaweapon or wrecks her,
// as its mission asks (and marks her state as set, so a generated mission's rule leaves it), and it
// keeps to her disembark point so that landing objectives find her station through it.
#pragma once

#include "game/missions/stations/LandableStationSurrogate.h"

class OrionBattlestationSisterLandable : public LandableStationSurrogate {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    // The sister's station while she is in the scene, else none.
    LandableStation* GetLandingStation() const override;

    bool m_enableMegaWeapon = false;
    bool m_setDestroyed = false;
};
