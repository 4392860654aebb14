// Switches named input layers off from each popup shown to the next popup dismissed, holding at
// most one request per layer.
#pragma once

#include <string>
#include <vector>

#include "game/interface/popups/PopupLockController.h"

namespace OstervaineCommon {

class PopupLockLayerController : public PopupLockController {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetInputLayers(std::vector<std::string> layers) { m_inputLayers = std::move(layers); }

protected:
    void ApplyLock(InputLockServices& locks, bool locked) override;

private:
    std::vector<std::string> m_inputLayers;
};

}  // namespace OstervaineCommon
