// A bomb a bomber planted at a ship system: it counts down and explodes (destroying the system,
// pushing a reactor sub-critical, splashing everyone near) unless a crew member disarms it in
// time. The count-down stops while someone works on it; a cancelled disarm loses all its work.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/ship/interaction/InteractiveItem.h"

namespace engine {
class Template;
}
class CharacterAvatar;
class EnemyAndroidBombBotAnimationTriggers;
class OnBoardBombTarget;
class ShipSystemOverlayWithProgress;

class AndroidBombInteractive : public InteractiveItem, public UpdateList::ManualUpdateable {
public:
    // The count-down animation lasts this long at speed 1.
    static constexpr float c_countDownAnimationLength = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Tick() override;
    void Tick(float deltaTime);

    void SetTarget(OnBoardBombTarget* target);
    OnBoardBombTarget* GetTarget() const { return m_target.Get(); }
    CharacterAvatar* GetBeingDisarmedBy() const { return m_isBeingDisarmedBy.Get(); }
    bool IsDisarming() const { return m_isDisarming; }
    float GetDisarmTime() const { return m_disarmTime; }
    // Seconds of count-down left at the current pace (the animation's clock when it has none).
    float GetCountDownElapsed() const { return m_countDownElapsed; }
    ShipSystemOverlayWithProgress* GetDisarmOverlay() const;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override { return &m_repairInteraction; }
    bool IsContractStillValid(const InteractionContract&) const override { return true; }
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconRepair");
    }
    float GetContractProgress() const override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    bool PumpContract(float deltaTime);
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void CancelContract(InteractionContract& ic) override;

    // The progress overlay over the bomb, made from this template when the bomb starts.
    engine::Template* m_disarmOverlayPrefab = nullptr;
    float m_disarmTimeStandardSeconds = 5.0f;
    float m_detonationTime = 30.0f;
    engine::Handle<EnemyAndroidBombBotAnimationTriggers> m_animationTriggers;
    float m_explodeRange = 4.0f;
    float m_maxDamage = 100.0f;
    float m_minDamage = 0.0f;
    PoolTemplate m_disarmEffect;
    int32_t m_orDisarmEffect = 0;
    bool m_isDisarming = false;
    float m_disarmTime = 0.0f;
    float m_currentContractSpeedMultiplier = 1.0f;
    engine::Handle<OnBoardBombTarget> m_target;
    engine::Handle<CharacterAvatar> m_isBeingDisarmedBy;
    InteractionOption m_repairInteraction{false};
    engine::Handle<ShipSystemOverlayWithProgress> m_disarmOverlay;

private:
    float CountDownSpeed() const;
    void SetCountDownSpeed(float speed);
    void Explode();
    void DestroyBomb();
    void ShowDisarmEffect() const;

    float m_countDownSpeed = 0.0f;
    float m_countDownElapsed = 0.0f;
    bool m_started = false;
    bool m_exploded = false;
    engine::Handle<engine::GameObject> m_overlayObject;
};
