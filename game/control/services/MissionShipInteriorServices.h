// The running mission's answers to what the ship's systems ask above them: its crew in a room, the
// language's texts, fire on board from the ship's fire manager, whether system overlays show, and
// the ship's loss as the hub plays it (controls taken, crew aboard struck down, the explosion's
// damage), the EMP reaching the on-board combatants, the hits' and shocks' kicks passed on to the
// controller's rumble, and the reactor's music passed on to the soundtrack. What only flight, missions, the campaign, space combat or presentation can answer
// keeps the quiet default.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/ship/systems/CachedInterface.h"
#include "game/ship/systems/ShipInteriorServices.h"

class IPlayerShipFlight;

class MissionShipInteriorServices : public MissionInstalledService<ShipInteriorServices> {
public:
    bool IsSpawnedCrewInRoom(const engine::Component* room) const override;
    std::string GetNamedText(const std::string& key) const override;

    int GetOnBoardFireCount() const override;
    bool IsFireSquareBurning(const engine::Component* ship, int x, int z) const override;
    void SpawnFireOnSquare(const engine::Component* ship, int x, int z) override;

    bool ShouldShowSystemUIOverlays() const override;
    bool IsShipLanded() const override;

    // Every on-board combatant is knocked out; the ships and mines in space are combat's.
    void DisableFromEMP(float seconds, const engine::Vector3& source, const engine::Vector3& shipVelocity) override;

    void BeginShipLossPresentation() override;
    void StrikeDownCrewOnBoard() override;
    void DoSphereDamage(const engine::Vector3& worldPosition, float splashSize, float damage) override;
    void DamageHullSection(const engine::Component* section, float damage) override;

    // The scene's controller rumble, when it has one, kicks its hit or its long-shock mixer.
    void KickHitRumble() override;
    void KickLongShockRumble() override;

    void SetMusicTrigger(const std::string& trigger, bool raised) override;
    void EndMusicSelection() override;

    // The layers the ship's explosion reaches (0 to 27).
    static constexpr int c_explosionLayerMask = 268435455;
    // The splash size of a hull section's hit during the explosion's build-up.
    static constexpr float c_hullSectionSplashSize = 20.0f;

private:
    // Every system's health asks whether the ship is landed every frame.
    CachedInterface<const IPlayerShipFlight> m_flightCast;
};
