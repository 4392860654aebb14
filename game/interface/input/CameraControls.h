// The touch camera-drag source: while the first finger moves or rests on the screen, half its
// movement since the last frame goes to OnInputAxis (the mouse camera-movement filter moves the
// camera with it). When the drag ends, the mission's control hub hears that no drag is going on.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"

class CameraControls : public engine::Component {
public:
    static constexpr float c_dragScale = 0.5f;

    void Update() override;

    bool IsDragging() const { return m_isDragging; }

    engine::Event<float, float> OnInputAxis;

private:
    void EndDrag();

    bool m_isDragging = false;
};
