// What makes a character an on-board combat target: its team and the flags the target finders and
// boarder instructions test (stealth, boarding by jetpack, EMP, escape pod, the grid square it
// stands on). It joins the registry while its character is up and not hidden in a pod, checked
// each frame, so a character that goes down and recovers comes back at the end of its list.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"

class CharacterAvatar;
class CharacterHealthState;

class OnBoardTarget : public engine::Component, public ITacticalGridTarget {
public:
    enum class TargetTeam : int32_t { PlayerTeam = 0, EnemyTeam = 1 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override { UpdateRegistration(); }
    void OnDisable() override;
    void OnDestroy() override;

    // The per-frame check: register or leave on a change, then run the EMP timer down.
    void UpdateRegistration();
    void UpdateRegistration(float deltaTime);

    ShipGridSquare* GetCurrentGridSquare() const { return m_currentGridSquare; }
    void SetGridSquare(ShipGridSquare* square) { m_currentGridSquare = square; }
    TargetTeam GetTeam() const { return m_team; }
    CharacterAvatar* GetAvatar() const;
    CharacterHealthState* GetHealthState() const;
    void SetInEscapePod(bool value) { m_inEscapePod = value; }
    bool IsInEscapePod() const { return m_inEscapePod; }
    void SetStealthed(bool value) { m_stealthed = value; }
    bool IsStealthed() const { return m_stealthed; }
    void SetBoardingShip(bool value) { m_boardingShip = value; }
    bool IsBoardingShip() const { return m_boardingShip; }
    // A second EMP restarts the timer at its own duration.
    void NotifyEMP(float timeAffected) { m_empTimer = timeAffected; }
    bool IsHitByEMP() const { return m_empTimer > 0.0f; }
    bool IsRegistered() const { return m_isRegistered; }
    // Health state Normal (a target without a health state counts as up).
    bool IsHealthNormal() const;
    engine::Vector3 GetWorldPosition() const;

    // The tactical grid's side.
    engine::Vector3 GetShipLocalPosition() const override;
    bool IsIdle() const override;
    void SetCurrentGridSquare(ShipGridSquare* square) override { SetGridSquare(square); }

    engine::Handle<CharacterHealthState> m_healthState;
    TargetTeam m_team = TargetTeam::PlayerTeam;
    engine::Handle<CharacterAvatar> m_avatar;
    float m_empTimer = 0.0f;
    bool m_stealthed = false;
    bool m_boardingShip = false;
    bool m_inEscapePod = false;
    // Into the grid's squares, which live as long as the grid; rewritten by every occupancy pass.
    ShipGridSquare* m_currentGridSquare = nullptr;
    bool m_isRegistered = false;
};
