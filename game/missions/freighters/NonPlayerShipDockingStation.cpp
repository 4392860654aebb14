/*
 * Plays a docking clip and reports its end by polling: DoDockingAnimation stores the callback and
 * starts the clip, and Update watches until the clip stops, then clears its state and calls back.
 * The component must therefore keep receiving updates for a docking to complete.
 */
#include "game/missions/freighters/NonPlayerShipDockingStation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShipDockingStation);

void NonPlayerShipDockingStation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipParentTransform", m_shipParentTransform);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_additionalSoftColliders", m_additionalSoftColliders);
}

void NonPlayerShipDockingStation::Update() {
    if (!m_isAnimating) return;
    const engine::ClipPlayer* clip = m_animation.Get();
    // A missing clip counts as finished, so the callback still comes on the next Update and the
    // docking can't hang.
    if (clip && clip->IsPlaying()) return;
    m_isAnimating = false;
    // Taken first: the callback may start another docking.
    std::function<void()> callback = std::move(m_onCompleteCallback);
    m_onCompleteCallback = nullptr;
    if (callback) callback();
}

std::vector<SoftCollider*> NonPlayerShipDockingStation::GetSoftColliders() const {
    std::vector<SoftCollider*> out;
    for (const auto& collider : m_additionalSoftColliders)
        if (collider) out.push_back(collider.Get());
    if (m_softCollider) out.push_back(m_softCollider.Get());
    return out;
}

void NonPlayerShipDockingStation::DoDockingAnimation(std::function<void()> onComplete) {
    // A call made while a docking is running replaces the waiting callback, and the earlier one is
    // never called.
    m_onCompleteCallback = std::move(onComplete);
    m_isAnimating = true;
    if (engine::ClipPlayer* clip = m_animation.Get()) clip->Play();
}

// Resets the clip alone; m_isAnimating and a waiting callback stay as they are.
void NonPlayerShipDockingStation::ResetDockingAnimation() {
    if (engine::ClipPlayer* clip = m_animation.Get()) {
        clip->Stop();
        clip->Rewind();
    }
}
