// On every character: lets a crew member holding a medical kit bring it back while it lies
// incapacitated. The reviver works for 5 s (half that with a defibrillator, which also gives back
// more health), holding the downed character's death count-down while it works; the revive uses
// one charge of the kit. A progress overlay follows the downed character.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/interaction/InteractiveItem.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class CharacterAvatar;
class ShipSystemOverlayWithProgress;

class CharacterInteractiveRevive : public InteractiveItem {
public:
    static constexpr float c_reviveTime = 5.0f;
    static constexpr float c_reviverAnchoring = 0.8f;
    static constexpr const char* c_progressIcon = "UI_StatusOverlay_InProgress_IconHeal";

    CharacterInteractiveRevive();
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override { return std::string(c_progressIcon); }
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    bool IsContractStillValid(const InteractionContract& ic) const override;
    void CancelContract(InteractionContract& ic) override;

    engine::Handle<CharacterAvatar> m_characterSelf;
    engine::Template* m_healOverlayPrefab = nullptr;
    engine::Handle<ShipSystemOverlayWithProgress> m_healOverlay;
    InteractionOption m_interaction;
    // Work done in this contract; a defibrillator counts double.
    float m_healTime = 0.0f;
    bool m_flashIsStarted = false;

private:
    bool IsDown() const;
    void SetOverlayEnabled(bool enabled);
    engine::Handle<engine::GameObject> m_overlayObject;
};
