// A research station's end, played as a mission action: its explosion emitters come on, a white
// flash swells and fades, a huge explosion goes off and the wreck flies apart. A station not in
// play when asked (or put away part way) is simply shown wrecked.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/FlashManager.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class ResearchStationExplosion : public MissionEventAction {
public:
    static constexpr const char* c_destructingParameter = "IsDestructing";
    static constexpr const char* c_preExplodeAudio = "RESEARCH_STATION_PREEXPLODE";
    static constexpr const char* c_explodeAudio = "RESEARCH_STATION_EXPLODE";

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void OnDisable() override;

    bool IsDestructing() const { return m_isDestructing; }

    engine::Handle<engine::Animator> m_animator;
    bool m_useAnimator = true;
    std::vector<engine::Handle<engine::GameObject>> m_explosionSpawnerHierarchies;
    engine::Handle<engine::GameObject> m_destroyedHierarchy;
    engine::Handle<engine::GameObject> m_notDestroyedHierarchy;
    float m_largeExplosionDelay = 2.0f;
    float m_gibbingDelay = 0.2f;
    float m_minVelocity = 5.0f;
    float m_maxVelocity = 15.0f;
    float m_minAngularVelocity = 0.2f;
    float m_maxAngularVelocity = 1.0f;
    engine::Handle<FlashManager> m_flashManager;
    engine::Handle<engine::Transform> m_hugeExplosionLocation;
    engine::Handle<engine::GameObject> m_audioVoice;
    bool m_useFinalExplosionOverride = false;
    engine::Handle<engine::GameObject> m_finalExplosionOverridePrefab;

private:
    engine::Routine Destruct();
    void ShowDestroyed();
    void ThrowWreck();
    engine::GameObject* Voice();

    bool m_isDestructing = false;
    FlashManager::FlashPtr m_flash;
};
