/*
 * Turns each frame's time into one step along z for the ranks. The two marker objects are read
 * afresh on every step, so moving a marker takes effect at once, and if either is missing no rank
 * moves.
 */
#include "game/frontend/mainmenu/NpcMarchingRankAnimator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(NpcMarchingRankAnimator);

void NpcMarchingRankAnimator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_marchSpeed", m_marchSpeed);
    engine::Field(v, "m_rankRoots", m_rankRoots);
    engine::Field(v, "m_startPos", m_startPos);
    engine::Field(v, "m_loopPos", m_loopPos);
}

void NpcMarchingRankAnimator::Update() { March(static_cast<float>(engine::Time::DeltaTime())); }

void NpcMarchingRankAnimator::March(float seconds) {
    const engine::GameObject* start = m_startPos.Get();
    const engine::GameObject* loop = m_loopPos.Get();
    if (!start || !loop) return;
    const float loopZ = loop->GetTransform().GetLocalPosition().z;
    for (const auto& root : m_rankRoots) {
        engine::GameObject* rank = root.Get();
        if (!rank) continue;
        engine::Transform& t = rank->GetTransform();
        engine::Vector3 p = t.GetLocalPosition();
        p.z += m_marchSpeed * seconds;
        // The whole start position is taken, x and y included, and the overshoot is dropped: with
        // the loop at z 10, a rank at 9.9 moving 0.2 reaches 10.1 and goes to the start point.
        // Positions are local, so ranks and markers need a common parent space.
        t.SetLocalPosition(p.z >= loopZ ? start->GetTransform().GetLocalPosition() : p);
    }
}
