// Anything the proximity scanner tracks. It reads its team and position from the combat side's
// target identifier and its tag from the tagging side, both through the small interfaces below, so
// the ship includes neither.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class IScannerTarget {
public:
    virtual ~IScannerTarget() = default;
    virtual bool IsEnemyTeam() const = 0;
    virtual engine::Vector3 GetTargetPosition() const = 0;
};

class IScannerTaggable {
public:
    virtual ~IScannerTaggable() = default;
    virtual bool IsFullyTagged() const = 0;
    virtual engine::Vector3 GetTrackingPosition() const = 0;
    virtual void OnScannerPulse() = 0;
};

class ShipProximityScannerObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsHostile() const;
    engine::Vector3 GetPosition() const;
    void DoScannerPulse();
    bool IsTagged() const;
    const std::string& GetSpriteAbove() const;
    const std::string& GetSpriteBelow() const;

    engine::Handle<engine::Component> m_targetSelf;
    engine::Handle<engine::Component> m_taggable;
    std::string m_taggedAboveSpriteName = "UI_ThreatDisplay_ThreatAboveTagged";
    std::string m_taggedBelowSpriteName = "UI_ThreatDisplay_ThreatBelowTagged";
    std::string m_untaggedAboveSpriteName = "UI_ThreatDisplay_ThreatAbove";
    std::string m_untaggedBelowSpriteName = "UI_ThreatDisplay_ThreatBelow";

private:
    IScannerTarget* Target() const { return dynamic_cast<IScannerTarget*>(m_targetSelf.Get()); }
    IScannerTaggable* Taggable() const { return dynamic_cast<IScannerTaggable*>(m_taggable.Get()); }
};
