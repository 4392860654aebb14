// The mission's game speed controls: fast forward (x3) while nothing dangerous is happening, and
// slow time (x0.25) for as long as its bar lasts. The bar drains in real time while slowed and
// recharges while not; slow time starts only above an eighth of a bar and, once started, runs the
// bar down to empty. Both speeds are time modifiers of the scene's GameSpeedTimeManager, so a
// cutscene or pause that asks for less still wins. Audio events follow each change of speed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class SetActiveWrapper;
class UIInteractionFilterButtonHoldEvent;
class UISelectable;

class GameSpeedControls : public OstervaineCommon::Singleton<GameSpeedControls> {
public:
    static constexpr float c_fastForwardScale = 3.0f;
    static constexpr float c_slowScale = 0.25f;
    // Slow time starts only with more than this much bar.
    static constexpr float c_slowStartThreshold = 0.125f;
    static constexpr const char* c_speedUpEvent = "GAME_SPEEDUP";
    static constexpr const char* c_speedUpEndEvent = "GAME_SPEEDUP_END";
    static constexpr const char* c_slowDownEvent = "GAME_SLOWDOWN";
    static constexpr const char* c_slowDownEndEvent = "GAME_SLOWDOWN_END";

    GameSpeedControls();
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // One frame of `realDeltaTime` real seconds.
    void Tick(float realDeltaTime);

    bool CanFastForward() const;
    bool CanSlowDown() const;
    void SetFastForwardActive(bool active);
    bool IsFastForwarding() const { return m_fastForwardActive; }
    void SetSpeedControlsBlocked(bool blocked) { m_areBlocked = blocked; }
    bool AreBlocked() const { return m_areBlocked; }
    void FastForwardPressed() { SetFastForwardActive(!m_fastForwardActive); }
    // Toggles the slow-time request.
    void SlowHeld();
    void SlowReleased() {}

    bool IsSlowdownHeld() const { return m_isSlowdownHeld; }
    bool IsSlowed() const { return m_isSlowed; }
    float GetSlowdownBarAmount() const { return m_slowdownTimeBarAmount; }
    void SetSlowdownBarAmount(float amount) { m_slowdownTimeBarAmount = amount; }

    std::vector<engine::Handle<engine::Sprite>> m_progressSprites;
    engine::Vector3 m_progressSpriteScale{1, 1, 1};
    float m_slowUseRate = 0.1f;
    float m_slowRechargeRate = 0.02f;
    std::vector<engine::Handle<UIInteractionFilterButtonHoldEvent>> m_fastForwardButton;
    std::vector<engine::Handle<UIInteractionFilterButtonHoldEvent>> m_holdSlowButton;
    // The on-screen buttons a tap presses.
    std::vector<engine::Handle<UISelectable>> m_fastForwardTouchButton;
    std::vector<engine::Handle<UISelectable>> m_holdSlowTouchButton;
    engine::Handle<SetActiveWrapper> m_ffReadyHierarchy;
    engine::Handle<SetActiveWrapper> m_ffActiveHierarchy;
    engine::Handle<SetActiveWrapper> m_ffDisabledHierarchy;
    engine::Handle<SetActiveWrapper> m_sdReadyHierarchy;
    engine::Handle<SetActiveWrapper> m_sdActiveHierarchy;
    engine::Handle<SetActiveWrapper> m_sdRechargingHierarchy;
    engine::Handle<SetActiveWrapper> m_ScreenEdgeFlashFastForwardActiveHierarchy;
    engine::Handle<SetActiveWrapper> m_ScreenEdgeFlashSlowTimeActiveHierarchy;
    engine::Handle<SetActiveWrapper> m_rootHierarchy;
    engine::Handle<engine::GameObject> m_slowTimeHierarchy;

private:
    void SetSlowed(bool slowed);
    void UpdateDisplays(bool canFastForward);

    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_fastForwardTimeModifier;
    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_manualSlowdownTimeModifier;
    bool m_areBlocked = false;
    bool m_fastForwardActive = false;
    bool m_isSlowdownHeld = false;
    bool m_isSlowed = false;
    float m_slowdownTimeBarAmount = 0.0f;
};
