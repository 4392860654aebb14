// A beam visual between two world points: its object sits at the start, turned along the beam and
// stretched to the beam's length (the visual under it is a unit beam along +z, one metre thick),
// and is hidden while the beam is off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class SimpleBeamDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Hidden until first set up (fields written in code after creation count too).
    void Start() override {
        if (!m_shown) Hide();
    }

    void SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness);
    void Hide();
    bool IsShown() const { return m_shown; }

    // Shown while the beam is on: the visual under the display's object. The display's own object
    // stays active, so it can be set up again at any time.
    engine::Handle<engine::GameObject> m_beamHierarchy;

private:
    void Show(bool shown);
    bool m_shown = false;
};
