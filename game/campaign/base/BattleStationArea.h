// One area of the home base (mess hall, briefing room, recruitment...): the screen it opens, its
// title, the hub camera position it is seen from, the source of its badge and when it unlocks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/campaign/base/BattlestationAlertDisplay.h"
#include "game/interface/localisation/ProcessedString.h"

class UIScreen;

class BattleStationArea : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // In every campaign but the main one an area marked so is always there; otherwise once the
    // campaign has earned the area's research.
    bool IsUnlocked() const;
    // The badge its source asks for; None without a source.
    BattlestationAlertDisplay::AlertType GetAlert() const;
    UIScreen* GetScreen() const;
    int32_t GetTargetCameraIndex() const { return m_targetCameraIndex; }
    const std::string& GetHowToPlayRef() const { return m_howToPlayRef; }
    ProcessedStringPtr GetNamedText() const;

    engine::Handle<UIScreen> m_associatedScreen;
    std::string m_screenTitle;
    int32_t m_targetCameraIndex = 0;
    engine::Handle<BattlestationAlertDisplay> m_alertInformation;
    int32_t m_minResearchBeforeUnlock = 0;
    std::string m_howToPlayRef;
    bool m_alwaysShowInDLCCampaigns = false;
};
