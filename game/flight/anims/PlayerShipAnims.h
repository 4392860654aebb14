// The scene's holder of the rigs that carry ships through hyperspace jumps: the player ship's
// (clip 0 the departure, clip 1 the arrival) and the two that non-player ships use.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/frame/core/Singleton.h"

class PlayerShipAnims : public OstervaineCommon::Singleton<PlayerShipAnims> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    PlayerShipTrackingAnimation* GetHyperjumpAnim() const { return m_hyperjumpAnimRig.Get(); }
    engine::Component* GetNonPlayerHyperjumpAnim() const { return m_nonPlayerAnimRig.Get(); }
    engine::Component* GetNonPlayerHyperjumpArriveAnim() const { return m_nonPlayerArriveAnimRig.Get(); }

    engine::Handle<PlayerShipTrackingAnimation> m_hyperjumpAnimRig;
    // The non-player ships' jump rigs, looked up as their own type by their users.
    engine::Handle<engine::Component> m_nonPlayerAnimRig;
    engine::Handle<engine::Component> m_nonPlayerArriveAnimRig;
};
