/*
 * Turns a ship's part list into flying debris in one call to DoDestroy. RollBreaks picks the
 * number of pieces, that many are fetched from the pool and placed at the ship's pose, and the
 * parts are dealt out among them. Each piece sums the centres and biases of its parts, and the
 * sums decide where it flies and what bias it carries to its own end. The ship's explosion comes
 * last and depends on whether the roll ended in zero breaks.
 */
#include "game/combat/debris/FighterDestroyDivider.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/debris/DetachableDestroyableObject.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(FighterDestroyDivider);

namespace {
constexpr float c_sameSpot = 1e-5f;
}

void FighterDestroyDivider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_detachablePrefab", m_detachablePrefab);
    engine::Field(v, "m_reparentableObjects", m_reparentableObjects);
    engine::Field(v, "m_localReparentablePositions", m_localReparentablePositions);
    engine::Field(v, "m_ignoreOneBreaks", m_ignoreOneBreaks);
    engine::Field(v, "m_minBreaks", m_minBreaks);
    engine::Field(v, "m_explosionType", m_explosionType);
    engine::Field(v, "m_explosionTypeZeroBreaks", m_explosionTypeZeroBreaks);
    engine::Field(v, "m_reparentableObjectExplosionTypeBias", m_reparentableObjectExplosionTypeBias);
    engine::Field(v, "m_zeroBreaksExplosionSizeMultiplier", m_zeroBreaksExplosionSizeMultiplier);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_trickNodeOptional", m_trickNodeOptional);
}

void FighterDestroyDivider::Start() {
    m_detachablePrefabId = m_detachablePrefab.GetInstanceID();
    if (m_reparentableObjects.size() != m_localReparentablePositions.size())
        engine::Log::Error("[ERROR] different number of offsets to destroyable parts!", this);
}

int32_t FighterDestroyDivider::RollBreaks() const {
    const int32_t parts = static_cast<int32_t>(m_reparentableObjects.size());
    if (parts == 0 || !m_detachablePrefab.IsSet()) return 0;
    // A minimum at or above the parts would ask for more pieces than there are parts to fill
    // them: every part gets a piece of its own.
    if (m_minBreaks >= parts) return parts;
    // The upper bound is exclusive: 5 parts with a minimum of 2 give 2, 3 or 4 pieces. A negative
    // minimum counts as 0, which allows a roll of no pieces.
    return engine::SharedRandom::Range(std::max(m_minBreaks, 0), parts);
}

void FighterDestroyDivider::DoDestroy() {
    m_lastPieces.clear();
    // Covers a call that comes before Start has fetched the id.
    if (!m_detachablePrefabId) m_detachablePrefabId = m_detachablePrefab.GetInstanceID();
    int32_t n = RollBreaks();
    bool zeroBreaks = n == 0;
    // A single piece holding everything would not look like a break-up, so half of these rolls
    // become zero breaks and the rest two pieces. With only one part the cap keeps it at one
    // piece.
    if (n == 1 && m_ignoreOneBreaks) {
        if (engine::SharedRandom::Range(0, 2) == 1)
            zeroBreaks = true;
        else
            n = std::min<int32_t>(2, static_cast<int32_t>(m_reparentableObjects.size()));
    }

    engine::Transform& self = GetTransform();
    PoolManager* pools = PoolManager::Instance();
    if (!zeroBreaks && pools) {
        // Works on copies, because dealing erases entries and the configured lists must stay
        // whole. All three lists are brought to the same length so that one index fits them all; a
        // missing bias counts as 0.
        std::vector<engine::Handle<engine::GameObject>> parts = m_reparentableObjects;
        std::vector<engine::Vector3> centres = m_localReparentablePositions;
        centres.resize(parts.size());
        std::vector<float> biases = m_reparentableObjectExplosionTypeBias;
        biases.resize(parts.size(), 0.0f);
        // With a trick node the centres are given in its space, so they are brought into the
        // ship's own space through world space.
        if (const engine::Transform* trick = m_trickNodeOptional.Get())
            for (engine::Vector3& c : centres) c = self.InverseTransformPoint(trick->TransformPoint(c));

        struct Piece {
            DetachableDestroyableObject* debris = nullptr;
            engine::Vector3 centreSum;
            int count = 0;
            float biasSum = 0.0f;
        };
        std::vector<Piece> pieces;
        engine::Transform* area = SpaceCombatServices::Get().GetCurrentSpawningHierarchy(false);
        for (int32_t i = 0; i < n; ++i) {
            engine::GameObject* object = pools->GetFromPool(m_detachablePrefab, m_detachablePrefabId);
            if (!object) continue;
            object->GetTransform().SetParent(area, true);
            // Sharing the ship's position and rotation lets a centre local to the ship serve as a
            // direction local to the piece.
            object->GetTransform().SetPositionAndRotation(self.GetPosition(), self.GetRotation());
            pieces.push_back({object->GetComponent<DetachableDestroyableObject>(), {}, 0, 0.0f});
        }
        // Each round gives every piece one random part while parts last, so 5 parts over 2 pieces
        // end as 3 and 2. A pick is erased even when its part is already gone, which guarantees
        // that the loop ends.
        while (!parts.empty() && !pieces.empty()) {
            for (Piece& piece : pieces) {
                if (parts.empty()) break;
                const size_t pick =
                    static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(parts.size())));
                if (engine::GameObject* part = parts[pick].Get(); part && piece.debris) {
                    part->GetTransform().SetParent(&piece.debris->GetTransform(), true);
                    piece.centreSum = piece.centreSum + centres[pick];
                    piece.biasSum += biases[pick];
                    ++piece.count;
                }
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(pick));
                centres.erase(centres.begin() + static_cast<std::ptrdiff_t>(pick));
                biases.erase(biases.begin() + static_cast<std::ptrdiff_t>(pick));
            }
        }
        const TargetIdentifier* target = m_targetIdentifier.Get();
        const engine::Vector3 velocity = target ? target->GetVelocity() : engine::Vector3{};
        for (Piece& piece : pieces) {
            // A piece whose picks were all gone has nothing to show, so it is removed instead of
            // sent off.
            if (!piece.debris || piece.count == 0) {
                if (piece.debris) engine::Runtime::Current().Destroy(&piece.debris->GetGameObject());
                continue;
            }
            float multiplier = engine::SharedRandom::Range(0.5f, 2.0f);
            engine::Vector3 direction = piece.centreSum;
            if (direction.Magnitude() <= c_sameSpot) {
                // Parts whose centres cancel out go off slowly in any direction.
                direction = engine::SharedRandom::OnUnitSphere();
                multiplier = 0.5f;
            }
            // Normalizing keeps the number of parts out of the push: centres (1, 0, 0) and (3, 0,
            // 0) sum to (4, 0, 0) but go in as (1, 0, 0). Speed varies through the multiplier
            // alone.
            piece.debris->DoDetach(direction.Normalized(), &self, velocity, multiplier, piece.biasSum);
            m_lastPieces.emplace_back(piece.debris);
        }
    }

    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance()) {
        if (zeroBreaks)
            effects->DoFxExplosion(m_explosionTypeZeroBreaks, self.GetPosition(), m_zeroBreaksExplosionSizeMultiplier);
        else
            effects->DoFxExplosion(m_explosionType, self.GetPosition(), 1.0f);
    }
}
