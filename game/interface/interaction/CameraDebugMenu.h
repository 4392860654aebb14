// The camera debug menu's settings: interface cameras it looks after besides the scene's own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIInteractionCamera;

class CameraDebugMenu : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const std::vector<engine::Handle<UIInteractionCamera>>& GetExtraUiCameras() const { return m_extraUiCameras; }

private:
    std::vector<engine::Handle<UIInteractionCamera>> m_extraUiCameras;
};
