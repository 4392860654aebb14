/*
 * Each event picks a setting from the catalogue and passes through Play or FadeAndForget, which
 * start, refresh or release the held records. Whether a record is held doubles as state: a held
 * m_destroyedFlash changes the hit flash and blocks the radiation flashes. Without a catalogue no
 * new flash starts, yet the fades in DoLowHealth and DoDestroyed still run.
 */
#include "game/frame/DamageFlash.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/FlashCatalogue.h"

VX_REGISTER_COMPONENT(DamageFlash);

namespace {
const FlashCatalogue* Catalogue() { return FlashCatalogue::Instance(); }
}  // namespace

void DamageFlash::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_flashManager", m_flashManager); }

void DamageFlash::Awake() {
    if (!m_flashManager) m_flashManager = GetGameObject().GetComponent<FlashManager>();
    // The first low-health or hit flash then takes a record made here.
    if (FlashManager* manager = m_flashManager.Get()) manager->ReserveSpareRecords(1);
}

void DamageFlash::Play(const FlashManagerFlashSetting* setting, FlashManager::FlashPtr& held) {
    FlashManager* manager = m_flashManager.Get();
    if (!manager || !setting) return;
    // The result must be stored back: a null record comes back as a new one, and an expired one is
    // listed again.
    held = manager->AddOrUpdateFlash(*setting, held);
}

void DamageFlash::FadeAndForget(FlashManager::FlashPtr& held) {
    if (FlashManager* manager = m_flashManager.Get()) manager->FadeExistingFlash(held, 0.5f, 1.0f);
    // The manager's list has its own reference, so the fade runs on, and the next event of this
    // kind starts a new record instead of reviving the fading one.
    held.reset();
}

void DamageFlash::DoFlash() {
    const FlashCatalogue* c = Catalogue();
    if (!c) return;
    Play(m_destroyedFlash ? c->GetDamageHitAlreadyDestroyed() : c->GetDamageHit(), m_activeFlash);
}

void DamageFlash::DoLowHealth(bool critical, bool system) {
    // Critical wins over system when both are true.
    if (const FlashCatalogue* c = Catalogue())
        Play(critical ? c->GetLowHealthCritical()
             : system ? c->GetLowHealthSystem()
                      : c->GetLowHealthFlash(),
             m_lowHealthFlash);
    FadeAndForget(m_destroyedFlash);
}

void DamageFlash::DoDestroyed() {
    if (const FlashCatalogue* c = Catalogue()) Play(c->GetDestroyedSetting(), m_destroyedFlash);
    FadeAndForget(m_lowHealthFlash);
    // It can't start again while m_destroyedFlash is held, as DoRadiationDamage then returns
    // early.
    FadeAndForget(m_isIrradiatedFlash);
}

void DamageFlash::ReturnToNormal() {
    FadeAndForget(m_destroyedFlash);
    FadeAndForget(m_lowHealthFlash);
}

void DamageFlash::DoRadiationDamage(bool irradiated) {
    if (m_destroyedFlash) return;
    const FlashCatalogue* c = Catalogue();
    if (!c) return;
    Play(c->GetBeingIrradiatedFlash(), m_activeRadiationFlash);
    if (irradiated) Play(c->GetIrradiatedState(), m_isIrradiatedFlash);
}

void DamageFlash::ResetIrradiated() { FadeAndForget(m_isIrradiatedFlash); }

void DamageFlash::StartHealingFlash() {
    if (const FlashCatalogue* c = Catalogue()) Play(c->GetHealingFlash(), m_healingFlash);
}

void DamageFlash::StopHealingFlash(bool finished) {
    if (!finished) {
        FadeAndForget(m_healingFlash);
        return;
    }
    FlashManager* manager = m_flashManager.Get();
    // Removed at once, not faded, so that the healing colour doesn't add to the completion flash.
    if (manager) manager->RemoveFlash(m_healingFlash);
    m_healingFlash.reset();
    const FlashCatalogue* c = Catalogue();
    if (manager && c && c->GetHealCompleteFlash()) manager->AddOrUpdateFlash(*c->GetHealCompleteFlash());
}

void DamageFlash::DoOxygenDamageFlash() {
    if (const FlashCatalogue* c = Catalogue()) Play(c->GetOxygenDamageFlash(), m_oxygenDamageFlash);
}

void DamageFlash::SetFrozenDeadFlash(bool frozenDead) {
    if (!frozenDead) {
        FadeAndForget(m_frozenFlash);
        return;
    }
    if (const FlashCatalogue* c = Catalogue()) Play(c->GetFrozenDeathFlash(), m_frozenFlash);
}

void DamageFlash::DoUpgradeFlash() {
    // Steady colour fading to nothing in one second: after 0.5 s red is 0.75 * 0.5 = 0.375. No
    // record is kept, so quick repeats add up.
    if (FlashManager* manager = m_flashManager.Get())
        manager->AddOrUpdateFlash(1.0f, 0.0f, 1.0f, 255, 1.0f, engine::Color(0.75f, 0.0f, 0.95f, 1.0f));
}
