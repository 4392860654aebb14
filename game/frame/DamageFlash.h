// Picks the standard flashes (FlashCatalogue) for what happens to a damageable thing and runs
// them on its FlashManager, keeping one record per kind so repeated events refresh one flash.
// Ending a held endless flash lets it die away over half a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

class DamageFlash : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetFlashManager(FlashManager* manager) { m_flashManager = manager; }
    FlashManager* GetFlashManager() const { return m_flashManager.Get(); }

    void DoFlash();
    void DoLowHealth(bool critical, bool system);
    void DoDestroyed();
    void ReturnToNormal();
    void DoRadiationDamage(bool irradiated);
    void ResetIrradiated();
    void StartHealingFlash();
    void StopHealingFlash(bool finished);
    void DoOxygenDamageFlash();
    void SetFrozenDeadFlash(bool frozenDead);
    void DoUpgradeFlash();

    engine::Handle<FlashManager> m_flashManager;

    FlashManager::FlashPtr m_activeFlash;
    FlashManager::FlashPtr m_lowHealthFlash;
    FlashManager::FlashPtr m_destroyedFlash;
    FlashManager::FlashPtr m_activeRadiationFlash;
    FlashManager::FlashPtr m_isIrradiatedFlash;
    FlashManager::FlashPtr m_healingFlash;
    FlashManager::FlashPtr m_oxygenDamageFlash;
    FlashManager::FlashPtr m_frozenFlash;

private:
    // Starts or refreshes `held` with the setting; nothing without a manager or setting.
    void Play(const FlashManagerFlashSetting* setting, FlashManager::FlashPtr& held);
    void FadeAndForget(FlashManager::FlashPtr& held);
};
