// An enemy outpost's approach node: a destination only while the outpost itself is fully tagged.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/tagging/TaggableNavigationObject.h"

class OutpostNavigationWaypoint : public TaggableNavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

    engine::Handle<TaggableItem> m_outpostMainTaggableItem;
    std::string m_namedTextKey;
    float m_minOrbit = 120.0f;
    float m_maxOrbit = 240.0f;
    bool m_alignNode = false;
    bool m_hideText = false;

protected:
    std::string LabelKey() const override { return m_hideText ? std::string() : m_namedTextKey; }
    void ApplyTaggability() override;
};
