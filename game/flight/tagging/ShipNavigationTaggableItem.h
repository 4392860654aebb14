// A navigation beacon: tagged, the ship orbits it (or lines up with it when it aligns).
#pragma once

#include "game/flight/tagging/TaggableNavigationObject.h"

class ShipNavigationTaggableItem : public TaggableNavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

    std::string m_namedTextKey;
    float m_minOrbit = 120.0f;
    float m_maxOrbit = 240.0f;
    bool m_alignToTransform = false;

protected:
    std::string LabelKey() const override { return m_namedTextKey; }
};
