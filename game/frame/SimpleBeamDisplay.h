// A beam visual between two world points. With a length object, that object sits at the beam's
// midpoint turned along it and stretched on z to its length (its unit-long visual centred on it),
// a thickness object is scaled across, and the end objects are placed (and turned, scaled) at the
// two points. Without one, the display's own object sits at the start, stretched to the length
// with the thickness across (the visual under it a unit beam along +z). Hidden while off.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/IBeamDisplay.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SimpleBeamDisplay : public IBeamDisplay {
public:
    SimpleBeamDisplay() = default;
    // The alias below must never point into another display.
    SimpleBeamDisplay(const SimpleBeamDisplay&) = delete;
    SimpleBeamDisplay& operator=(const SimpleBeamDisplay&) = delete;

    void VisitFields(engine::FieldVisitor& v) override;
    // Hidden until first set up (fields written in code after creation count too).
    void Start() override {
        if (!m_shown) Hide();
    }

    void SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) override;
    void Hide() override;
    bool IsShown() const { return m_shown; }

    engine::Handle<engine::Transform> m_beamLengthTransform;
    engine::Handle<engine::Transform> m_thicknessScale;
    engine::Handle<engine::Transform> m_startTransform;
    engine::Handle<engine::Transform> m_endTransform;
    bool m_rotateBeamEnds = false;
    engine::Handle<engine::Transform> m_thicknessScaleEnds;
    bool m_doThicknessScaleEnds = false;
    engine::Handle<engine::Transform> m_extraScaleCopyFrom;
    engine::Handle<engine::Transform> m_extraScaleCopyTo;
    bool m_doThicknessCopyScale = false;
    // Shown while the beam is on. The display's own object stays active, so it can be set up again.
    engine::Handle<engine::GameObject> m_showHieararchy;
    // The name older content and callers know the shown object by.
    engine::Handle<engine::GameObject>& m_beamHierarchy = m_showHieararchy;

private:
    void Show(bool shown);
    bool m_shown = false;
};
