// A hackable object hacked by tagging it rather than by flying to it: once its tag completes it is
// the comms station's hackable. The tag is cleared again when the object stops being hackable, is
// hacked, or the station turned to another object; it can be tagged only while it can be hacked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/hacking/HackableMissionParts.h"

class HackableTaggableItem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override { Tick(); }
    void Tick();
    void OnTagComplete();

    // A component offering IHackTag.
    engine::Handle<engine::Component> m_taggable;
    engine::Handle<HackableObject> m_hackable;

private:
    IHackTag* Tag() const;
    engine::SubscriptionId m_tagSubscription = 0;
    engine::Handle<engine::Component> m_subscribedTag;
};
