/*
 * Moves the base through its fall with three one-way flags: weapon hacked, fighter bay down, heat
 * vents down. The bay and vent handlers return early unless the stages before them are done, and
 * the hack and bay handlers end by calling the next one, so damage done ahead of its stage still
 * counts. Until the hack, Update polls the death ray's state and drives the alert from it.
 * DoBaseExplosion stands outside this chain and tests none of the flags.
 */
#include "game/missions/capital/RogueAndroidBase.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponFiringMethods.h"
#include "game/frame/animation/AnimationEventComponents.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/capital/RogueAndroidBaseDebris.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(RogueAndroidBase);

namespace {
void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool show) {
    for (const auto& handle : objects)
        if (engine::GameObject* object = handle.Get()) object->SetActive(show);
}

// An empty list counts as down, so a stage without parts never holds the base up.
bool AllDown(const std::vector<engine::Handle<DamageableHierarchy>>& parts) {
    // A handle that resolves to nothing counts as down too, so a part whose object is gone cannot
    // block the stage.
    for (const auto& handle : parts)
        if (const DamageableHierarchy* part = handle.Get(); part && !part->IsDestroyed()) return false;
    return true;
}
}  // namespace

RogueAndroidBase::RogueAndroidBase() = default;
RogueAndroidBase::~RogueAndroidBase() = default;

void RogueAndroidBase::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_megaweaponTargetId", m_megaweaponTargetId);
    engine::Field(v, "m_weaponHack", m_weaponHack);
    engine::Field(v, "m_fighterBayAnimator", m_fighterBayAnimator);
    engine::Field(v, "m_deathRayWeapon", m_deathRayWeapon);
    engine::Field(v, "m_fighterBayObjectsToActivate", m_fighterBayObjectsToActivate);
    engine::Field(v, "m_fighterBayObjectsToDeactivate", m_fighterBayObjectsToDeactivate);
    engine::Field(v, "m_heatVentObjectsToActivate", m_heatVentObjectsToActivate);
    engine::Field(v, "m_heatVentObjectsToDeactivate", m_heatVentObjectsToDeactivate);
    engine::Field(v, "m_fighterBayDamageables", m_fighterBayDamageables);
    engine::Field(v, "m_heatVentDamageables", m_heatVentDamageables);
    engine::Field(v, "m_destroyedHierarchyToDisable", m_destroyedHierarchyToDisable);
    engine::Field(v, "m_destroyedHierarchy", m_destroyedHierarchy);
    engine::Field(v, "m_explosionsHierarchy", m_explosionsHierarchy);
    engine::Field(v, "m_explosionForce", m_explosionForce);
    engine::Field(v, "m_explosionConfigCollider", m_explosionConfigCollider);
    engine::Field(v, "m_eyeAnimator", m_eyeAnimator);
    engine::Field(v, "m_eyeAnimStateHandler", m_eyeAnimStateHandler);
    engine::Field(v, "m_standaloneTurret", m_standaloneTurret);
}

void RogueAndroidBase::Awake() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText("mission_item_death_ray_countdown") : nullptr;
    // Built even when the catalogue or its text is missing, because Tick writes progress into the
    // alert without testing it for null.
    m_deathRayWarning = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Red, true, true, 100,
        ProcessedString::Empty());
    if (AnimatorStateHandler* eye = m_eyeAnimStateHandler.Get())
        eye->OnEnterState.Subscribe(this, &RogueAndroidBase::OnEyeStateEntered);
}

void RogueAndroidBase::Start() {
    if (HackableObject* hack = m_weaponHack.Get())
        hack->OnObjectHacked.Subscribe(this, &RogueAndroidBase::OnWeaponHacked);
    // Later stages begin hidden: the hack shows the bay objects and the bay's fall shows the vent
    // objects.
    ShowAll(m_fighterBayObjectsToActivate, false);
    ShowAll(m_heatVentObjectsToActivate, false);
    for (const auto& handle : m_fighterBayDamageables)
        if (DamageableHierarchy* part = handle.Get())
            part->OnDestroyed.Subscribe(this, &RogueAndroidBase::OnBayPartDestroyed);
    for (const auto& handle : m_heatVentDamageables)
        if (DamageableHierarchy* part = handle.Get())
            part->OnDestroyed.Subscribe(this, &RogueAndroidBase::OnVentDestroyed);
}

void RogueAndroidBase::OnDestroy() {
    Unsubscribe();
    // The strip was handed a raw pointer to an alert this component owns, so the alert must come
    // off before the unique_ptr frees it.
    ShowAlert(false);
}

// Mirrors the subscriptions made in Awake and Start; a handler added there needs its removal here.
void RogueAndroidBase::Unsubscribe() {
    if (AnimatorStateHandler* eye = m_eyeAnimStateHandler.Get())
        eye->OnEnterState.Unsubscribe(this, &RogueAndroidBase::OnEyeStateEntered);
    if (HackableObject* hack = m_weaponHack.Get())
        hack->OnObjectHacked.Unsubscribe(this, &RogueAndroidBase::OnWeaponHacked);
    for (const auto& handle : m_fighterBayDamageables)
        if (DamageableHierarchy* part = handle.Get())
            part->OnDestroyed.Unsubscribe(this, &RogueAndroidBase::OnBayPartDestroyed);
    for (const auto& handle : m_heatVentDamageables)
        if (DamageableHierarchy* part = handle.Get())
            part->OnDestroyed.Unsubscribe(this, &RogueAndroidBase::OnVentDestroyed);
}

TargetIdentifier* RogueAndroidBase::GetMegaweaponTarget() const { return m_megaweaponTargetId.Get(); }

void RogueAndroidBase::ShowAlert(bool show) {
    // Tick asks for the same state frame after frame; this test lets only changes through, so the
    // alert is registered once per showing.
    if (show == m_showingAlert || !m_deathRayWarning) return;
    m_showingAlert = show;
    if (EventAlertController* strip = EventAlertController::Instance()) {
        if (show)
            strip->RegisterActiveAlert(m_deathRayWarning.get());
        else
            strip->RemoveActiveAlert(m_deathRayWarning.get());
    }
}

void RogueAndroidBase::OnEyeStateEntered(const engine::AnimatorStateInfo& info) {
    // The turret waits for the eyelids: entering any other state leaves it as it was.
    if (info.m_name != c_eyelidsOpenState) return;
    if (ShipStandaloneTurret* turret = m_standaloneTurret.Get()) turret->SetEnabled(true);
}

void RogueAndroidBase::OnWeaponHacked() {
    if (m_weaponHacked) return;
    // Set before the call to OnBayPartDestroyed below, which returns at once while this flag is
    // false. It also stops Tick's polling, so the alert has to be taken down here.
    m_weaponHacked = true;
    ShowAll(m_fighterBayObjectsToActivate, true);
    ShowAlert(false);
    if (engine::Animator* eye = m_eyeAnimator.Get()) eye->SetBool("IsDisabled", true);
    // Bay parts that fell before the hack would otherwise never raise the stage again.
    OnBayPartDestroyed();
}

// Runs for each bay part lost and once from the hack. With three parts, calls made while one still
// stands return at AllDown; the call that finds all three down moves the stage on, and the flag
// keeps later calls from repeating it.
void RogueAndroidBase::OnBayPartDestroyed() {
    if (!m_weaponHacked || m_fighterBayDestroyed || !AllDown(m_fighterBayDamageables)) return;
    m_fighterBayDestroyed = true;
    if (engine::Animator* bay = m_fighterBayAnimator.Get()) bay->SetBool("IsDestroyed", true);
    ShowAll(m_fighterBayObjectsToDeactivate, false);
    ShowAll(m_heatVentObjectsToActivate, true);
    // Vents may have fallen before the bay did, when their own events were turned away, so the
    // vent stage is tested again here. With an empty vent list it completes at once.
    OnVentDestroyed();
}

void RogueAndroidBase::OnVentDestroyed() {
    if (!m_weaponHacked || !m_fighterBayDestroyed || m_heatVentsDestroyed || !AllDown(m_heatVentDamageables)) return;
    m_heatVentsDestroyed = true;
    if (engine::GameObject* explosions = m_explosionsHierarchy.Get()) explosions->SetActive(true);
    ShowAll(m_heatVentObjectsToDeactivate, false);
}

void RogueAndroidBase::Update() { Tick(); }

void RogueAndroidBase::Tick() {
    if (m_weaponHacked) return;
    const ShipTurretWeapon* ray = m_deathRayWeapon.Get();
    const WeaponFiringMethods::WeaponState* state = ray ? ray->GetWeaponState() : nullptr;
    if (!state) {
        ShowAlert(false);
        return;
    }
    // The alert covers the charge-up alone and goes once the beam is active.
    if (state->m_isChargeUpActive)
        ShowAlert(!state->m_beamIsActive);
    else
        ShowAlert(false);
    const float charge = ray->GetWeaponChargeTime();
    // Timer as a fraction of the charge time: 1.5 out of 6 gives 0.25. A charge time of zero gives
    // 0 instead of a division by zero.
    m_deathRayWarning->m_progress = charge > 0.0f ? state->m_currentTimer / charge : 0.0f;
    m_deathRayWarning->m_timer = state->m_currentTimer;
}

// Swaps the intact base for the wreck and pushes its pieces outward. Nothing here remembers an
// earlier call, so the caller decides when and how often it runs.
void RogueAndroidBase::DoBaseExplosion() {
    ShowAll(m_destroyedHierarchyToDisable, false);
    engine::GameObject* wreck = m_destroyedHierarchy.Get();
    if (wreck) wreck->SetActive(true);
    if (engine::GameObject* explosions = m_explosionsHierarchy.Get()) explosions->SetActive(false);
    // The intact parts and the stage effects go off even without a wreck; only the push needs one.
    if (!wreck) return;
    const engine::SphereCollider* centre = m_explosionConfigCollider.Get();
    // The collider marks the blast's centre and radius. Without it the blast starts at the base's
    // own position with radius 0, which leaves the push as strong, since the debris ignores the
    // radius.
    const engine::Vector3 at = centre ? centre->GetTransform().GetPosition() : GetTransform().GetPosition();
    const float radius = centre ? centre->GetRadius() : 0.0f;
    std::vector<RogueAndroidBaseDebris*> debris;
    wreck->GetComponentsInChildren(debris, true);
    for (RogueAndroidBaseDebris* piece : debris) piece->DoExplosionPush(m_explosionForce, at, radius);
}
