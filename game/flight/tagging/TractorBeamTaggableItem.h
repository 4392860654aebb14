// An object the tractor beam can bring aboard: tagged, the player ship lines its cargo bay up with
// it. It can be tagged only while the ship is within 10000 units and the beam could take it: not
// while it is aboard (a pod still in its bay, a crate in the hold).
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/tagging/TaggableNavigationObject.h"

class TractorBeamGrabbableObject;

class TractorBeamTaggableItem : public TaggableNavigationObject {
public:
    static constexpr float c_targetDistance = 28.0f;
    static constexpr float c_taggableRange = 10000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamItem;

protected:
    bool SpeaksOnTag() const override { return false; }
    bool AdvancesOrbitTimer() const override { return false; }
    void ApplyTaggability() override;
};
