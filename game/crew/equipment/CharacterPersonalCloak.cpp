/*
 * Runs the cloak as a small state machine driven by Tick: idle, active, recharging and back to
 * idle. Start finds the cloak's details in the wearer's holster slot, and without them Tick
 * returns at once. Being targeted activates the cloak, running out of duration starts the
 * recharge, and a finished recharge refills the duration. Show passes the hidden state on to the
 * targeting service and the visuals.
 */
#include "game/crew/equipment/CharacterPersonalCloak.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalCloak.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/targeting/OnBoardTargetQueries.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CharacterPersonalCloak);

namespace {
// Seconds after an attack during which an away team wearer cannot stay cloaked.
constexpr float c_attackGraceAwayTeam = 3.0f;

// Returns null as soon as any link from avatar to holster item is missing, so callers test only
// the result.
const CrewEquipmentHolsterItemDetails* HolsterDetailsOf(CharacterAvatar* avatar) {
    CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    CrewEquipmentSetUp* gear = data ? CrewEquipmentSetUp::From(data->GetEquipment()) : nullptr;
    CrewEquipmentCatalogueItem* holster =
        gear ? gear->GetItem(CrewEquipmentCatalogueItem::CrewEquipmentType::HolsterItem) : nullptr;
    return holster ? holster->GetHolsterItemDetails() : nullptr;
}
}  // namespace

void CharacterPersonalCloak::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_enableHierarchy", m_enableHierarchy);
    engine::Field(v, "m_cloakAnimation", m_cloakAnimation);
    engine::Field(v, "m_animationClip", m_animationClip);
    engine::Field(v, "m_transformToMove", m_transformToMove);
    engine::Field(v, "m_transformToFollow", m_transformToFollow);
}

void CharacterPersonalCloak::Start() {
    const CrewEquipmentHolsterItemDetails* details = HolsterDetailsOf(m_avatar.Get());
    if (details && details->GetHolsterItemType() == CrewEquipmentHolsterItemDetails::HolsterType::PersonalCloak)
        m_cloakDetails = dynamic_cast<const CrewEquipmentHolsterItemPersonalCloak*>(details);
    // The cloak starts full and can trigger on the first tick.
    if (m_cloakDetails) m_cloakDurationRemaining = m_cloakDetails->GetCloakDuration();
}

void CharacterPersonalCloak::OnEnable() { UpdateList::RegisterUpdate(this); }
void CharacterPersonalCloak::OnDisable() { UpdateList::DeregisterUpdate(this); }

// The targeting service is told only about changes, while the visuals are set on each call. That
// also switches the visuals off on the first idle tick, when m_stealthed is already false.
void CharacterPersonalCloak::Show(bool stealthed) {
    if (stealthed != m_stealthed) {
        if (CharacterAvatar* avatar = m_avatar.Get()) OnBoardTargetQueries::Get().SetStealthed(*avatar, stealthed);
        m_stealthed = stealthed;
    }
    if (SetActiveWrapper* visuals = m_enableHierarchy.Get()) visuals->SetActiveFast(stealthed);
}

void CharacterPersonalCloak::Tick() {
    if (!m_cloakDetails) return;
    CharacterAvatar* avatar = m_avatar.Get();
    const OnBoardTargetQueries& targets = OnBoardTargetQueries::Get();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (!m_cloakIsRecharging && !m_cloakIsActive && avatar && targets.IsTargetedByEnemy(*avatar))
        m_cloakIsActive = true;
    // Tested after the trigger, so a wearer who is targeted and has just attacked does not cloak
    // in that tick. The duration left is untouched, and no recharge begins.
    if (targets.IsAwayTeamMode() && avatar &&
        targets.GetTimeSinceLastAttackedOnBoardTarget(*avatar) < c_attackGraceAwayTeam)
        m_cloakIsActive = false;
    if (m_cloakIsActive) {
        Show(m_cloakDurationRemaining > 0.0f);
        engine::Transform* move = m_transformToMove.Get();
        engine::Transform* follow = m_transformToFollow.Get();
        // Converts the followed world position into this object's space. This places the moved
        // transform correctly when it is a direct child of this object.
        if (move && follow) move->SetLocalPosition(GetTransform().InverseTransformPoint(follow->GetPosition()));
        if (m_cloakDurationRemaining > 0.0f) {
            if (engine::ClipPlayer* animation = m_cloakAnimation.Get()) {
                if (!m_animationStarted) {
                    // Speed zero stops the clip from advancing by itself; its position is set
                    // below from the duration left.
                    animation->SetSpeed(m_animationClip, 0.0f);
                    animation->Play(m_animationClip);
                    m_animationStarted = true;
                }
                const float full = m_cloakDetails->GetCloakDuration();
                // With a full duration of 3 and 0.75 left, left is 0.25 and the clip stands at
                // 0.75 of its length. A duration of zero would divide by zero, hence the test.
                const float left = full > 0.0f ? std::clamp(m_cloakDurationRemaining / full, 0.0f, 1.0f) : 0.0f;
                animation->SetNormalizedTime(1.0f - left);
            }
        } else {
            m_rechargeTimer = 0.0f;
            m_cloakIsRecharging = true;
            m_cloakIsActive = false;
        }
        // May end slightly below zero; the refill assigns the full duration, so the overshoot is
        // not carried over.
        m_cloakDurationRemaining -= dt;
    } else {
        Show(false);
    }
    if (m_cloakIsRecharging) {
        // Also runs in the tick that used up the duration, so the recharge is counted from that
        // tick on. Once refilled, the cloak can trigger again from the next tick.
        if (m_rechargeTimer > m_cloakDetails->GetCloakRechargeTime()) {
            m_cloakIsRecharging = false;
            m_rechargeTimer = 0.0f;
            m_cloakDurationRemaining = m_cloakDetails->GetCloakDuration();
            m_animationStarted = false;
        }
        m_rechargeTimer += dt;
    }
}
