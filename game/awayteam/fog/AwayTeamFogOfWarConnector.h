// A doorway between two fog regions, with the point where crew stand on each side. It finds its
// regions once, by what touches its side nodes, and reveals the far one while it is open and one
// side is clear. A door on it sets it open and blocked each tick.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class AwayTeamFogOfWar;

class AwayTeamFogOfWarConnector : public engine::Component {
public:
    static constexpr float c_findRadius = 0.1f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    // Once: both regions found, it registers with each and becomes valid.
    void SetUp();
    bool IsFogOfWarRevealed();
    // Both regions were fogging (or opaque) in their last update.
    bool GetLastFogOfWarRevealStatus() const;
    void SetOpen(bool open) { m_isOpen = open; }
    bool IsOpen() const { return m_isOpen; }
    void SetBlocked(bool blocked) { m_isRouteBlocked = blocked; }
    bool IsBlocked() const { return m_isRouteBlocked; }
    bool IsValid() const { return m_isValid; }
    AwayTeamFogOfWar* GetFogOfWarA() const;
    AwayTeamFogOfWar* GetFogOfWarB() const;
    // An authoring aid: both sides, the start state and the walk points.
    void SetPropertiesFrom(const AwayTeamFogOfWarConnector& other);

    engine::Handle<engine::Transform> m_sideA;
    engine::Handle<engine::Transform> m_sideB;
    bool m_startOpen = false;
    engine::Handle<engine::Transform> m_walkPositionSideA;
    engine::Handle<engine::Transform> m_walkPositionSideB;

private:
    static AwayTeamFogOfWar* FindFogOfWar(const engine::Transform* side);

    bool m_isOpen = false;
    engine::Handle<AwayTeamFogOfWar> m_fogOfWarA;
    engine::Handle<AwayTeamFogOfWar> m_fogOfWarB;
    bool m_setUp = false;
    bool m_isValid = false;
    bool m_isRouteBlocked = false;
};
