// A weapon station's finder: a score over every tagged, visible enemy, favouring those within the
// turret's rotation limits and outside its no-fire zone, near, ahead of where it points, the
// current choice and the priority tag. It chooses every fourth frame, in the frame its index names,
// so the ship's turrets spread their work over four frames.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/systems/KeptMatrixInverse.h"

// The weapon station asks it through the ship's turret finder interface.
class TargetFinderPlayerTurret : public TargetFinderBase, public IShipTurretTargetFinder {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick() override;

    void Setup(float maxRotationX, float minRotationX, float maxRotationY, float minRotationY, bool noFireZone,
               float noFireMinX, float noFireMaxX, float noFireMinY, float noFireMaxY) override;
    void Clear() override { TargetFinderBase::Clear(); }
    using TargetFinderBase::GetBestTarget;
    // The chosen record as the station aims at it (world space).
    bool GetBestTarget(TurretTarget& out) const override;
    // Whether firing is allowed at these angles: outside the zone's bounds (a range whose minimum
    // exceeds its maximum runs across +-180).
    bool CheckNoFireZone(float angX, float angY) const;
    void IsWithinFiringAngles(const engine::Matrix4x4& worldToLocal, const engine::Vector3& delta, bool& inNoFireZone,
                              bool& outOfValidAngles) const;
    bool DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& thisPosition) const final;
    void DoTargetUpdate() override;
    // What a choice reads once, not per candidate.
    struct View {
        engine::Vector3 m_origin;
        engine::Matrix4x4 m_worldToLocal;
        engine::Vector3 m_currentForward;
        engine::Vector3 m_preferredForward;
        const TargetIdentifier* m_priorityTag = nullptr;
        const TargetIdentifier* m_current = nullptr;  // the choice so far
    };
    View MakeView(const TargetIdentifier* priorityTag) const;
    // The score of a candidate; the choice is the strictly highest.
    float Score(const TargetIdentifier& record, const View& view) const;
    // The same, given the record's offset from the aim origin and its length.
    float Score(const TargetIdentifier& record, const View& view, const engine::Vector3& delta, float u) const;

    TargetIdentifier::TargetType m_targetTypeToLookFor = TargetIdentifier::TargetType::EnemyTeam;
    float m_maxVisibilityRange = 1000.0f;
    engine::Handle<engine::Transform> m_currentDirectionForward;
    engine::Handle<engine::Transform> m_alwaysPrioritiseDirection;
    engine::Handle<engine::Transform> m_basicAimForwardNode;
    int m_index = 0;

    float m_maxRotationX = 180.0f;
    float m_minRotationX = -180.0f;
    float m_maxRotationY = 90.0f;
    float m_minRotationY = -90.0f;
    bool m_noFireZone = false;
    float m_noFireMinX = 0.0f;
    float m_noFireMaxX = 0.0f;
    float m_noFireMinY = 0.0f;
    float m_noFireMaxY = 0.0f;
    int m_calc = 0;

private:
    // Candidates gathered per run while choosing.
    static constexpr size_t c_runLength = 64;
    // The turret's frame is asked for every tick; the turret mostly holds still.
    KeptMatrixInverse m_keptWorldToLocal;
};
