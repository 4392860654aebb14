/*
 * Keeps two states, the cloak as it is and the cloak as wanted, and lets Update bring the first to
 * the second. Alignment and attack events only set the wanted state through SetCloakActive; an EMP
 * or the global disable overrides it without changing it. ChangeTo makes the switch and starts the
 * clip, whose progress then drives the alpha frame by frame. While enabled, the ship is also
 * counted in CloakHackState, which ends a disable early when none is left.
 */
#include "game/combat/cloak/CloakAnimationController.h"

#include <algorithm>

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/cloak/CloakHackState.h"
#include "game/combat/cloak/CloakMaterialSetter.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/combat/npc/NonPlayerShipAttackInstructions.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CloakAnimationController);

void CloakAnimationController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetSelf", m_targetSelf);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_engageCloakAnimationClip", m_engageCloakAnimationClip);
    engine::Field(v, "m_disengageCloakAnimationClip", m_disengageCloakAnimationClip);
    engine::Field(v, "m_materialSetter", m_materialSetter);
    engine::Field(v, "m_startCloaked", m_startCloaked);
    engine::Field(v, "m_disableWhenCloakActive", m_disableWhenCloakActive);
    engine::Field(v, "m_flyByAttack", m_flyByAttack);
    engine::Field(v, "m_alignmentBehaviour", m_alignmentBehaviour);
    engine::Field(v, "m_activateCloakAudioEvent", m_activateCloakAudioEvent);
    engine::Field(v, "m_deactivateCloakAudioEvent", m_deactivateCloakAudioEvent);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_hideWhenStealthed", m_hideWhenStealthed);
}

void CloakAnimationController::Start() {
    // Both states start equal, so the first Update sees no change to make and plays no clip or
    // sound unless the cloak is forced off.
    m_cloakActive = m_cloakActiveTarget = m_startCloaked;
    if (CloakMaterialSetter* setter = m_materialSetter.Get()) {
        setter->SetCloakMaterialActive(m_startCloaked);
        setter->SetAlpha(m_startCloaked ? 0.0f : 1.0f);
    }
    if (TargetIdentifier* self = m_targetSelf.Get()) self->SetStealthMode(m_startCloaked);
    ShowParts(m_startCloaked);
    if (auto* align = m_alignmentBehaviour.Get()) {
        // The subscription ids are kept because the listeners are lambdas: Unsubscribe can name
        // them only by id.
        m_aligned =
            align->OnAligned.Subscribe([this](ShipAlignmentSlotBooking::ShipAlignment*) { SetCloakActive(false); });
        m_lostAlignment = align->OnLostAlignment.Subscribe(
            [this](ShipAlignmentSlotBooking::ShipAlignment*) { SetCloakActive(true); });
    }
    if (auto* attack = m_flyByAttack.Get()) {
        m_preparingToFire = attack->OnPreparingToFire.Subscribe([this] { SetCloakActive(false); });
        m_finishedAttack = attack->OnFinishedAttack.Subscribe([this] { SetCloakActive(true); });
    }
}

void CloakAnimationController::Unsubscribe() {
    if (auto* align = m_alignmentBehaviour.Get()) {
        align->OnAligned.Unsubscribe(m_aligned);
        align->OnLostAlignment.Unsubscribe(m_lostAlignment);
    }
    if (auto* attack = m_flyByAttack.Get()) {
        attack->OnPreparingToFire.Unsubscribe(m_preparingToFire);
        attack->OnFinishedAttack.Unsubscribe(m_finishedAttack);
    }
}

void CloakAnimationController::OnDestroy() { Unsubscribe(); }

void CloakAnimationController::OnEnable() {
    if (CloakHackState* state = CloakHackState::Instance()) {
        state->RegisterShip();
        // The state counted in is remembered, so OnDisable signs off from that same one, and not
        // at all if there was none. This keeps its ship count balanced.
        m_hackState = engine::Handle<CloakHackState>(state);
    }
}

void CloakAnimationController::OnDisable() {
    if (CloakHackState* state = m_hackState.Get()) state->UnregisterShip();
    m_hackState.Reset();
}

// Half a second into a two second clip gives 0.25. No player, no clip or a clip without length
// gives 1, as if the change were complete, which also avoids dividing by zero.
float CloakAnimationController::ClipProgress() const {
    const engine::ClipPlayer* player = m_animation.Get();
    const engine::AnimationClip* clip = player && player->IsPlaying() ? player->GetClip() : nullptr;
    if (!clip || clip->GetLength() <= 0.0f) return 1.0f;
    return std::clamp(player->GetTime() / clip->GetLength(), 0.0f, 1.0f);
}

void CloakAnimationController::Update() {
    CloakMaterialSetter* setter = m_materialSetter.Get();
    const engine::ClipPlayer* player = m_animation.Get();
    // Read before any change below. Were the material reset done after ChangeTo(false) with this
    // value, the see-through look would drop just as the uncloak clip begins.
    const bool playing = player && player->IsPlaying();
    // The uncloak clip plays on the see-through look to its end.
    if (!m_cloakActive && !playing && setter) setter->SetCloakMaterialActive(false);
    const TargetIdentifier* self = m_targetSelf.Get();
    const bool forcedOff = s_cloakGloballyDisabled || (self && self->IsDisabledFromEMP());
    // The wanted state is left alone here, so a ship that still wants its cloak takes it back in
    // the first update after the force ends.
    if (forcedOff) {
        if (m_cloakActive) ChangeTo(false);
    } else if (m_cloakActive != m_cloakActiveTarget) {
        ChangeTo(m_cloakActiveTarget);
    }
    if (setter) {
        const float progress = ClipProgress();
        // A quarter through the clip, alpha is 0.75 when cloaking and 0.25 when uncloaking. With
        // no clip playing it rests at 0 cloaked and 1 uncloaked.
        setter->SetAlpha(m_cloakActive ? 1.0f - progress : progress);
    }
}

// Call only on a real change: it starts the clip and sound each time. It doesn't touch the wanted
// state, so after a forced uncloak the two differ on purpose.
void CloakAnimationController::ChangeTo(bool cloaked) {
    m_cloakActive = cloaked;
    if (TargetIdentifier* self = m_targetSelf.Get()) self->SetStealthMode(cloaked);
    engine::ClipPlayer* player = m_animation.Get();
    const engine::GameObject* voice = m_audioVoice.Get();
    if (!voice) voice = &GetGameObject();
    if (cloaked) {
        // The see-through material must be on before the fade out can show. The other branch
        // doesn't switch it off, as Update does that once the uncloak clip has ended.
        if (CloakMaterialSetter* setter = m_materialSetter.Get()) setter->SetCloakMaterialActive(true);
        if (player) player->Play(m_engageCloakAnimationClip);
        if (!m_activateCloakAudioEvent.empty()) engine::Audio::PostEvent(m_activateCloakAudioEvent, voice);
        if (SetActiveWrapper* hide = m_hideWhenStealthed.Get()) hide->SetActiveFast(false);
    } else {
        if (player) player->Play(m_disengageCloakAnimationClip);
        if (!m_deactivateCloakAudioEvent.empty()) engine::Audio::PostEvent(m_deactivateCloakAudioEvent, voice);
        if (SetActiveWrapper* hide = m_hideWhenStealthed.Get()) hide->SetActiveFast(true);
    }
    ShowParts(cloaked);
}

// Takes the cloak state, not the visibility: true hides the parts.
void CloakAnimationController::ShowParts(bool cloaked) {
    for (const auto& part : m_disableWhenCloakActive)
        if (engine::GameObject* o = part.Get()) o->SetActive(!cloaked);
}
