// Switches named input layers off from each popup shown to the next popup dismissed, holding at
// most one request per layer.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace OstervaineCommon {

class UIPopupManager;

class PopupLockLayerController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void LockInput(bool locked);
    bool IsLocked() const { return m_wasLocked; }
    void SetInputLayers(std::vector<std::string> layers) { m_inputLayers = std::move(layers); }

private:
    std::vector<std::string> m_inputLayers;
    bool m_debug = false;
    bool m_wasLocked = false;
    engine::Handle<UIPopupManager> m_manager;  // the manager subscribed to
    engine::SubscriptionId m_shownSubscription = 0;
    engine::SubscriptionId m_dismissedSubscription = 0;
};

}  // namespace OstervaineCommon
