// A hackable target in space that the ship flies to and hacks in place: tagging it sends the ship
// there, within the hack distance and facing it the comms station can hack it. While tagged its
// marker shows the distance still to fly; a target that stops being hackable turns the ship away.
// The flying itself is the navigation's (through CommsServices); without it nothing moves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/ship/hacking/HackableMissionParts.h"

class HackableNavigationObject : public engine::Component, public IHackableNavigationTarget {
public:
    static constexpr float c_turnAwaySeconds = 15.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override { Tick(); }
    void Tick();

    // The set nodes, else the object's own transform.
    engine::Transform& GetNavigateTowardNode() const;
    engine::Transform& GetAlignToNode() const;
    HackableObject* GetHackableObject() const override { return m_hackableObject.Get(); }
    float GetHackDistance() const override { return m_hackDistance; }

    void StartNavigateUsing();
    void OnNavigationTagged();

    engine::Handle<HackableObject> m_hackableObject;
    // A component offering IHackTag.
    engine::Handle<engine::Component> m_taggableItem;
    float m_hackDistance = 0.0f;
    engine::Handle<engine::Transform> m_navigateToNode;
    engine::Handle<engine::Transform> m_alignToScanNode;

private:
    IHackTag* Tag() const;
    engine::SubscriptionId m_tagSubscription = 0;
    engine::Handle<engine::Component> m_subscribedTag;
};
