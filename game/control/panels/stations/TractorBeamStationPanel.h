// The tractor beam station's panel: grab the object the ship is lined up with, and eject or deposit
// what the cargo bay holds. It names the target and says why either button cannot be pressed.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"

class SetActiveWrapper;
class TextSetter;
class TractorBeam;
class TractorBeamStation;
class UISelectable;

class TractorBeamStationPanel : public StationPanel {
public:
    // What the beam and the ship answer this frame.
    struct BeamFacts {
        bool manned = false;
        bool beamActive = false;
        bool canGrab = false;
        bool hasGrabTarget = false;
        bool hasBlockingItem = false;
        bool cargoBaySlotFree = true;
        bool canEjectOrDeposit = false;
        bool unejectable = false;
        bool willDeposit = false;
        bool canEject = false;
        bool hyperdriveCharged = false;
    };
    // What the panel shows for them. An empty reason leaves the text as it was.
    struct View {
        bool grabEnabled = false;
        bool grabReasonShown = false;
        std::string grabReason;
        bool ejectEnabled = false;
        bool ejectReasonShown = false;
        std::string ejectReason;
        std::string ejectLabel;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void Activate();
    void Eject();
    void UpdatePanel();
    TractorBeamStation* GetTractorBeamStation() const;
    TractorBeam* GetTractorBeam() const;

    // The buttons, reasons and label for the beam's state (the busy beam handled by the caller).
    View Decide(const BeamFacts& facts) const;

    engine::Handle<UISelectable> m_activateButton;
    engine::Handle<UISelectable> m_ejectButton;
    engine::Handle<TextSetter> m_ejectOrDepositText;
    engine::Handle<SetActiveWrapper> m_disabledTextActiveWrapper;
    engine::Handle<SetActiveWrapper> m_disabledTextDepositActiveWrapper;
    engine::Handle<TextSetter> m_disabledTextSet;
    engine::Handle<TextSetter> m_disabledDepositTextSet;
    std::string m_reasonNoSpace = "tractorbeam_reason_no_space";
    std::string m_reasonNoItem = "tractorbeam_reason_no_item";
    std::string m_reasonCargoBayBlocked = "tractorbeam_reason_cargo_bay_blocked";
    std::string m_reasonNoCargo = "tractorbeam_reason_no_cargo";
    std::string m_reasonUnejectable = "tractorbeam_reason_unejectable";
    std::string m_reasonNotAlignedForDeposit = "tractorbeam_reason_not_aligned";
    engine::Handle<SetActiveWrapper> m_aligningText;
    engine::Handle<SetActiveWrapper> m_noTargetText;
    engine::Handle<SetActiveWrapper> m_targetName;
    engine::Handle<TextSetter> m_targetNameText;

private:
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    void SetKey(TextSetter* text, const std::string& key, std::string& shown);
    Subscription m_activate;
    Subscription m_eject;
    std::string m_grabReasonShown;
    std::string m_ejectReasonShown;
    std::string m_ejectLabelShown;
    engine::Handle<engine::Component> m_targetShown;
};
