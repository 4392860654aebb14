// The in-mission list of objectives: the mission's title, an entry per current objective (the
// optional ones in their own section under a header shown only while it has entries), entries
// that leave 15 s after their objective is done when it may hide, and the won and lost banners.
// It reads the objective manager each frame and never changes an objective.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
}
class LayoutGrid;
class MissionObjective;
class MissionManager;
class MissionObjectiveDisplay;
class SetActiveWrapper;
class TextSetter;

class MissionObjectiveListDisplay : public engine::Component {
public:
    static constexpr float c_hideAfter = 15.0f;

    struct ObjectiveUIPairing {
        engine::Handle<MissionObjectiveDisplay> m_createdObjectiveItem;
        std::shared_ptr<MissionObjective> m_forMissionObjective;
        float m_hideDelay = 0.0f;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // One frame of the list, `deltaTime` long.
    void Refresh(float deltaTime);
    void RefreshTitle();
    const std::vector<ObjectiveUIPairing>& GetPairings() const { return m_uiPairingList; }

    engine::Template* m_missionObjectivePrefab = nullptr;
    engine::Template* m_missionObjectivePrefabChampion = nullptr;
    engine::Handle<LayoutGrid> m_layoutGridOverall;
    engine::Handle<LayoutGrid> m_layoutGridOptional;
    engine::Handle<engine::GameObject> m_optionalObjectiveDisplay;
    engine::Handle<TextSetter> m_mainObjectiveText;
    engine::Handle<SetActiveWrapper> m_failHierarchy;
    engine::Handle<SetActiveWrapper> m_winHierarchy;

private:
    bool MakeEntry(ObjectiveUIPairing& pairing);
    void DestroyEntry(ObjectiveUIPairing& pairing);

    std::vector<ObjectiveUIPairing> m_uiPairingList;
    std::vector<std::shared_ptr<MissionObjective>> m_freshObjectives;
    float m_timeBump = 0.0f;
    engine::Handle<MissionManager> m_subscribedTo;
    engine::SubscriptionId m_loadedSubscription = 0;
};
