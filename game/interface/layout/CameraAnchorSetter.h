// Points a camera anchor at the interface camera that handles a named layer, each time it is
// enabled: the layer's camera may be another one in each scene that shows the widget.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CameraAnchor;
}

class CameraAnchorSetter : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    std::string m_layerName;
    engine::Handle<engine::CameraAnchor> m_anchorToSet;
};
