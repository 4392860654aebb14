// A ship to fly alongside: tagged, the player ship lines up with this point.
#pragma once

#include "game/flight/tagging/TaggableNavigationObject.h"

class ShipAlignmentTaggableItem : public TaggableNavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

protected:
    bool ClearsNavigationOnDisable() const override { return false; }
};
