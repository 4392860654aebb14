// The loss of the player ship once the reactor's critical countdown runs out: control is taken
// from the player and the ship shown from outside; small explosions ripple over the hull while it
// glows brighter and is torn apart; the crew aboard die; one huge explosion damages everything
// around; then the ship is hidden and the reactor reported destroyed. It plays once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Vector3.h"
#include "game/frame/FlashManager.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

namespace engine {
class GameObject;
}

class PlayerShipReactorExplode : public engine::Component, public engine::SlotMember<PlayerShipReactorExplode> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    void Explode(std::function<void()> onFinish);
    bool IsExploding() const { return m_phase != Phase::Idle && m_phase != Phase::Done; }

    std::vector<engine::Handle<FlashManager>> m_hullAndEngineFlashes;
    // Combat's hull sections (scene components), damaged through the ship's services.
    std::vector<engine::Handle<engine::Component>> m_hullDamageSections;
    float m_preExplodeTime = 1.0f;
    float m_postFlashTime = 0.25f;
    float m_preFlashTime = 0.5f;
    float m_postExplodeHideTime = 0.2f;
    float m_damagePerSecond = 4000.0f;
    float m_moveCameraTime = 2.0f;
    // The object its sounds are posted on; its own object when none.
    engine::Handle<engine::GameObject> m_voice;
    engine::Vector3 m_smallExplosionsWithin{8, 3, 15};

private:
    enum class Phase { Idle, PreFlash, BuildUp, PostFlash, PostExplode, Done };
    void StrikeDown();
    void BigExplosion();
    void Hide();
    void UpdateSmallExplosions(float dt);

    Phase m_phase = Phase::Idle;
    // What the player loses for the rest of the mission once the explosion starts; popped only when
    // this component goes, as the stack holds the record itself.
    GameFeatureBlockSettingsMask m_blockFeatures;
    bool m_blockPushed = false;
    std::function<void()> m_onFinish;
    float m_wait = 0.0f;
    float m_buildUp = 0.0f;
    std::vector<FlashManager::FlashPtr> m_activeFlashes;
    // The small explosions: their start delay, how long they go on, and the next one.
    bool m_smallRunning = false;
    float m_smallDelay = 0.0f;
    float m_smallRemaining = 0.0f;
    float m_nextSmall = 0.0f;
};
