// The scene's standard damage and health flashes, one setting each, that DamageFlash plays.
#pragma once

#include "game/frame/core/Singleton.h"

class FlashManagerFlashSetting;

// A getter returns its pointer as it stands, null when the field was never filled; DamageFlash
// reads null as "no flash of this kind".
class FlashCatalogue : public OstervaineCommon::Singleton<FlashCatalogue> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    const FlashManagerFlashSetting* GetDamageHit() const { return m_damageHitFlash; }
    const FlashManagerFlashSetting* GetDamageHitAlreadyDestroyed() const { return m_damageHitFlashAlreadyDestroyed; }
    const FlashManagerFlashSetting* GetLowHealthFlash() const { return m_lowHealthFlash; }
    const FlashManagerFlashSetting* GetLowHealthSystem() const { return m_lowHealthFlashSystem; }
    const FlashManagerFlashSetting* GetLowHealthCritical() const { return m_criticalHealthFlash; }
    const FlashManagerFlashSetting* GetDestroyedSetting() const { return m_destroyedFlash; }
    // Played only when DoRadiationDamage is told that the target is irradiated, whereas the
    // being-irradiated flash is played at each call that gets past its checks.
    const FlashManagerFlashSetting* GetIrradiatedState() const { return m_irradiatedState; }
    const FlashManagerFlashSetting* GetBeingIrradiatedFlash() const { return m_beingIrradiatedFlash; }
    const FlashManagerFlashSetting* GetHealingFlash() const { return m_healingFlash; }
    // DamageFlash dereferences this one itself instead of going through Play, so it has to test it
    // for null first.
    const FlashManagerFlashSetting* GetHealCompleteFlash() const { return m_healCompleteFlash; }
    const FlashManagerFlashSetting* GetOxygenDamageFlash() const { return m_oxygenDamageFlash; }
    const FlashManagerFlashSetting* GetFrozenDeathFlash() const { return m_frozenDeathFlash; }

    FlashManagerFlashSetting* m_damageHitFlash = nullptr;
    FlashManagerFlashSetting* m_damageHitFlashAlreadyDestroyed = nullptr;
    FlashManagerFlashSetting* m_lowHealthFlash = nullptr;
    FlashManagerFlashSetting* m_lowHealthFlashSystem = nullptr;
    FlashManagerFlashSetting* m_criticalHealthFlash = nullptr;
    // DamageFlash ends this flash with FadeExistingFlash, which alters only endless records: with
    // a duration other than 0 it runs out by itself, even while the target is still destroyed. The
    // low-health, irradiated-state and frozen settings follow the same rule.
    FlashManagerFlashSetting* m_destroyedFlash = nullptr;
    FlashManagerFlashSetting* m_irradiatedState = nullptr;
    FlashManagerFlashSetting* m_beingIrradiatedFlash = nullptr;
    FlashManagerFlashSetting* m_healingFlash = nullptr;
    FlashManagerFlashSetting* m_healCompleteFlash = nullptr;
    FlashManagerFlashSetting* m_oxygenDamageFlash = nullptr;
    FlashManagerFlashSetting* m_frozenDeathFlash = nullptr;
};
