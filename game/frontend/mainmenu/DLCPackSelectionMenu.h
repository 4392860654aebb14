// The campaign chooser popup: the main campaign or the first downloadable one (then the confirm
// action, if one is set, and the popup goes), or cancel.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class DLCPackSelectionMenu : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetConfirmEvent(std::function<void()> onConfirm) { m_onConfirm = std::move(onConfirm); }
    void ChooseMainCampaign();
    void ChooseFirstDLC();
    void Cancel();

    engine::Handle<UISelectable> m_mainCampaignButton;
    engine::Handle<UISelectable> m_dlcPack01Button;
    engine::Handle<UISelectable> m_cancelButton;

private:
    void Choose(const std::string& mode);

    std::function<void()> m_onConfirm;
    engine::SubscriptionId m_subscriptions[3] = {0, 0, 0};
};
