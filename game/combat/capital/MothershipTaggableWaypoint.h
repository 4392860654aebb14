// A destination beside a capital ship: tagged, the player ship holds station there. With a main
// tag set, its marker can be tagged only while the ship's main tag holds. The frigate's waypoint
// behaves the same.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/tagging/TaggableNavigationObject.h"

class TargetIdentifier;

class MothershipTaggableWaypoint : public TaggableNavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

    engine::Handle<TargetIdentifier> m_targetIdentifier;
    engine::Handle<TaggableItem> m_mainTaggableItem;

protected:
    void ApplyTaggability() override;
};

class ReravidFrigateTaggableWaypoint : public MothershipTaggableWaypoint {};
