/*
 * Offers a revive on a downed character to whoever carries a medical kit, and runs the work as a
 * contract. Starting clears the work time, each pump adds to it until it passes the revive time,
 * and finishing revives the character and spends a charge. Pumping tests neither the kit nor the
 * character's state, so the caller has to ask between pumps whether the contract is still valid.
 * The work time lives on this component and not in the contract, so a new start wipes earlier
 * progress.
 */
#include "game/crew/health/CharacterInteractiveRevive.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CharacterCarriedItem.h"
#include "game/crew/equipment/CharacterDefibrillatorPack.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(CharacterInteractiveRevive);

CharacterInteractiveRevive::CharacterInteractiveRevive() : m_interaction(false) {}

void CharacterInteractiveRevive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_characterSelf", m_characterSelf);
    engine::Field(v, "m_healOverlayPrefab", m_healOverlayPrefab);
}

void CharacterInteractiveRevive::Start() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!m_healOverlayPrefab || !content || m_overlayObject) return;
    engine::GameObject* overlay = content->Instantiate(*m_healOverlayPrefab, nullptr, GetGameObject().GetScene());
    if (!overlay) return;
    // Kept apart from the progress component's handle, so that OnDestroy can remove the overlay
    // even if it has no such component.
    m_overlayObject = overlay;
    overlay->SetActive(true);
    if (auto* status = overlay->GetComponent<ShipSystemOverlayWithProgress>()) {
        m_healOverlay = status;
        // Hidden until the first pump switches it on.
        status->SetEnabled(false);
    }
    CharacterAvatar* self = m_characterSelf.Get();
    if (auto* track = overlay->GetComponent<TrackUIElementToWorldObject>())
        track->SetUp(self ? &self->GetTransform() : &GetTransform());
}

void CharacterInteractiveRevive::OnDestroy() {
    if (engine::GameObject* overlay = m_overlayObject.Get()) engine::Runtime::Current().Destroy(overlay);
    InteractiveItem::OnDestroy();
}

namespace {
CharacterAvatar* Reviver(const InteractiveItem::InteractionContract& ic) {
    return CharacterAvatar::From(ic.m_forCharacter.Get());
}
bool CarriesKit(const CharacterAvatar* c) {
    return c && CharacterCarriedItem::Carries(*c, CarryableItem::CarryableItemCategory::MedicalKit);
}
}  // namespace

bool CharacterInteractiveRevive::IsDown() const {
    CharacterAvatar* self = m_characterSelf.Get();
    CharacterHealthState* health = self ? self->GetHealthState() : nullptr;
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Incapacitated;
}

void CharacterInteractiveRevive::SetOverlayEnabled(bool enabled) {
    if (ShipSystemOverlayWithProgress* overlay = m_healOverlay.Get()) overlay->SetEnabled(enabled);
}

// The option handed out is this component's own member, so the pointer is good only while the
// component exists.
const InteractiveItem::InteractionOption* CharacterInteractiveRevive::GetInteraction(
    InteractiveItemUser* forCharacter) {
    return IsDown() && CarriesKit(CharacterAvatar::From(forCharacter)) ? &m_interaction : nullptr;
}

void CharacterInteractiveRevive::StartContractInternal(InteractionContract&, InteractionPosition*) {
    m_healTime = 0.0f;
    m_flashIsStarted = false;
}

// The last frame usually overshoots, so 5.125 s of work has to be cut back to a progress of 1.
float CharacterInteractiveRevive::GetContractProgress() const {
    return std::clamp(m_healTime / c_reviveTime, 0.0f, 1.0f);
}

bool CharacterInteractiveRevive::PumpContract(InteractionContract& ic, InteractionPosition*) {
    // The healing flash is the presentation's; the flag marks that this contract has begun it.
    m_flashIsStarted = true;
    CharacterAvatar* reviver = Reviver(ic);
    float rate = 1.0f;
    if (reviver) {
        if (CharacterAnimation* animation = reviver->GetAnimation()) animation->SetIsHealing();
        if (CharacterMovementController* movement = reviver->GetMovementController())
            movement->SetAnchoringFactorForFrame(c_reviverAnchoring);
        if (CharacterDefibrillatorPack::HasDefibrilator(*reviver)) {
            rate = 2.0f;
            if (CharacterAnimation* animation = reviver->GetAnimation()) {
                animation->SetIsHoldingHolsterItem();
                animation->EnableHolsterParticleSystem();
            }
        }
    }
    CharacterAvatar* self = m_characterSelf.Get();
    // Repeated on each pump, because this is what holds the death count-down while the work goes
    // on.
    if (CharacterHealthState* health = self ? self->GetHealthState() : nullptr) health->SetIsRevivingThisFrame();
    m_healTime += rate * static_cast<float>(engine::Time::DeltaTime());
    if (ShipSystemOverlayWithProgress* overlay = m_healOverlay.Get()) {
        overlay->SetEnabled(true);
        overlay->SetProgress(GetContractProgress());
    }
    // Work that lands exactly on 5 s needs one more frame: with 0.125 s frames the 41st finishes,
    // or the 21st at the double rate.
    return m_healTime > c_reviveTime;
}

bool CharacterInteractiveRevive::IsContractStillValid(const InteractionContract& ic) const {
    return CarriesKit(Reviver(ic)) && IsDown();
}

void CharacterInteractiveRevive::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    SetOverlayEnabled(false);
    CharacterAvatar* reviver = Reviver(ic);
    MedicalKit* kit = reviver ? CharacterCarriedItem::GetMedicalKit(*reviver) : nullptr;
    CharacterAvatar* self = m_characterSelf.Get();
    CharacterHealthState* health = self ? self->GetHealthState() : nullptr;
    // A kit can only have come from a reviver, so past this check the reviver may be dereferenced.
    if (!kit || !health) {
        m_flashIsStarted = false;
        return;
    }
    // A charge is spent only on a revive that happens: someone else may have got there first.
    const bool wasDown = IsDown();
    // Reviving changes the state that IsDown reads, so wasDown has to be taken first. The
    // defibrillator is looked up again here: the health given back depends on having it at the
    // finish, not during the work.
    health->Revive(CharacterDefibrillatorPack::HasDefibrilator(*reviver));
    if (wasDown) kit->UseCharge();
}

// The work time is left as it is; the next start clears it.
void CharacterInteractiveRevive::CancelContract(InteractionContract& ic) {
    m_flashIsStarted = false;
    SetOverlayEnabled(false);
    InteractiveItem::CancelContract(ic);
}
