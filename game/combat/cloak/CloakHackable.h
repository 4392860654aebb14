// A ship's cloak generator the crew can hack while the ship holds its station beside the player
// ship: the ship keeps that station while the hack runs, and a finished hack strips every cloak in
// the scene for a while and readies the generator for another hack. Nothing can be hacked while
// the cloaks are already down.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

class HackableObject;
class NonPlayerShipInstructionAlignToPlayer;

class CloakHackable : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void OnDestroy() override;
    void Tick() override;

    bool IsAlignedForHack() const { return m_alignedForHack; }

    engine::Handle<NonPlayerShipInstructionAlignToPlayer> m_alignmentInstruction;
    engine::Handle<HackableObject> m_hackableObject;
    bool m_alignedForHack = false;

private:
    void OnHacked();

    engine::SubscriptionId m_aligned = 0;
    engine::SubscriptionId m_lostAlignment = 0;
    engine::SubscriptionId m_initiated = 0;
    engine::SubscriptionId m_hacked = 0;
};
