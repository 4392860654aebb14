// How a destroyed fighter breaks apart: its visible parts are dealt out at random among a random
// number of pooled debris pieces, each sent off from the ship's centre with the ship's velocity,
// and the ship explodes. With no pieces only the zero-break explosion shows.
#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/npc/INonPlayerShipDestroyer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TargetIdentifier;
class DetachableDestroyableObject;

class FighterDestroyDivider : public engine::Component, public INonPlayerShipDestroyer {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void DoDestroy() override;
    // The number of pieces for a roll: between the minimum breaks and one less than the parts,
    // never more pieces than parts (and none without parts or a debris template).
    int32_t RollBreaks() const;
    const std::vector<engine::Handle<DetachableDestroyableObject>>& GetLastPieces() const { return m_lastPieces; }

    PoolTemplate m_detachablePrefab;
    std::vector<engine::Handle<engine::GameObject>> m_reparentableObjects;
    std::vector<engine::Vector3> m_localReparentablePositions;
    bool m_ignoreOneBreaks = false;
    int32_t m_minBreaks = 2;
    CommonObjectPoolReferences::ExplosionType m_explosionType = CommonObjectPoolReferences::ExplosionType::Medium;
    CommonObjectPoolReferences::ExplosionType m_explosionTypeZeroBreaks =
        CommonObjectPoolReferences::ExplosionType::Medium;
    std::vector<float> m_reparentableObjectExplosionTypeBias;
    float m_zeroBreaksExplosionSizeMultiplier = 1.0f;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
    engine::Handle<engine::Transform> m_trickNodeOptional;

private:
    int32_t m_detachablePrefabId = 0;
    std::vector<engine::Handle<DetachableDestroyableObject>> m_lastPieces;
};
