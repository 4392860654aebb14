// The mothership's tag marker: the screen marker and the health bar under it. It drives nothing
// itself; what the marker shows comes from its parts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ScalingProgressBar;
class TaggableUIMarker;

class MothershipTagMarker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Handle<TaggableUIMarker> m_uiMarker;
    engine::Handle<ScalingProgressBar> m_healthBar;
};
