// A machine of an away level that is broken until a team member repairs it. It can be shot to
// pieces (unless invincible) or broken by a mechanism, and repaired again any number of times;
// its mechanisms are on while it works and off while it is broken.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/interaction/RepairOverlayItem.h"

class AwayTeamInteractiveShootable;
class AwayTeamRoomArea;
class DamageFlash;
class DamageReceiver;
struct DamageInformation;
namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The public fields carry the authored setup and default values, while the private ones hold the
// state of the running level. Keep the two apart: a value such as the repair time exists in both
// groups, and changing the authored one does not by itself change the running one.
class AwayTeamRepairableInteractive : public RepairOverlayItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Tick() override;

    // The option is handed out by pointer, so whatever is returned must outlive the call; a member
    // such as m_repairInteraction does.
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconRepair");
    }
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    // Validity hangs on the broken flag alone. Once the flag clears, a repair still under way by
    // anyone else stops being valid too.
    bool IsContractStillValid(const InteractionContract&) const override { return m_isBroken; }
    void CancelContract(InteractionContract& ic) override;

    void SetBroken();
    // Only stores the flag. IsContractStillValid does not read it, so blocking does not by itself
    // invalidate a repair already under way.
    void SetBlockInteractive(bool block) { m_blockInteract = block; }
    void DoDamage(const DamageInformation& info, float amount, engine::Vector3 at, engine::Vector3 normal, bool direct);
    bool IsBroken() const { return m_isBroken; }
    float GetHealth() const { return m_health; }
    float GetRepairTime() const { return m_repairTime; }

    // Authored duration in seconds; GetRepairTime reports m_repairTime instead, which is 0 until
    // it is set.
    float m_repairTimeSecondsStandard = 5.0f;
    bool m_isFloorRepair = false;
    bool m_startBroken = true;
    AwayTeamMechanismList m_onRepairMechanisms;
    engine::Handle<engine::GameObject> m_brokenHierarchy;
    engine::Handle<engine::GameObject> m_repairedHierarchy;
    bool m_sendSwitchOnAtStart = false;
    float m_healthMax = 100.0f;
    engine::Handle<DamageReceiver> m_damageable;
    engine::Handle<DamageFlash> m_damageFlash;
    engine::Handle<AwayTeamInteractiveShootable> m_shootable;
    bool m_invincible = false;
    engine::Handle<engine::ParticleSystem> m_particleSystem;
    int m_toEmitOnDestroy = 0;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<AwayTeamRoomArea> m_roomObject;

private:
    void ShowBroken(bool broken);

    InteractionOption m_repairInteraction{false};
    float m_repairTime = 0.0f;
    float m_currentContractSpeedMultiplier = 1.0f;
    // Starts at 0, not at m_healthMax, to match m_isBroken starting as true.
    float m_health = 0.0f;
    bool m_blockInteract = false;
    bool m_useHolster = false;
    bool m_isBroken = true;
    // Kept apart from the public m_damageable, which other code can reassign: a subscription has
    // to be undone on the very object it was made on.
    engine::Handle<DamageReceiver> m_subscribedTo;
};
