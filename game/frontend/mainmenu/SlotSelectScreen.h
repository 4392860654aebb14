// The save-slot screen: one entry per campaign slot, made from a template each time the screen
// shows, for a new game or for loading; the default entry is the first empty slot (new game) or
// the latest save (load). Its entries leave the menu through GoToBattleStation.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class LayoutGrid;
class SaveSlotDisplay;
class UIScreen;
class UISelectable;

class SlotSelectScreen : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetModeIsLoading(bool isLoading, bool isSkipTutorial);
    bool IsModeLoading() const { return m_modeIsLoading; }
    void GoToBattleStation();
    void GoBack();

    const std::vector<engine::Handle<SaveSlotDisplay>>& GetEntries() const { return m_entries; }
    // The entry given the default hint: in load mode the latest save (strictly later than the ones
    // before it, so equal times keep the earlier slot and unreadable ones never win), else the
    // first empty slot; -1 for none.
    static int ChooseDefault(const std::vector<SaveSlotDisplay*>& entries, bool forLoad);

    engine::Handle<UIScreen> m_mainMenu;
    engine::Template* m_slotTemplate = nullptr;
    engine::Handle<LayoutGrid> m_layoutGrid;
    engine::Handle<UISelectable> m_backButton;
    engine::Handle<engine::GameObject> m_newGameHierarchy;
    engine::Handle<engine::GameObject> m_loadGameHierarchy;
    std::string m_sceneToLoad = "InGameBase";
    std::string m_sceneToLoadStraightToMission = "InGameMission";

private:
    void RebuildEntries();

    std::vector<engine::Handle<SaveSlotDisplay>> m_entries;
    bool m_modeIsLoading = false;
    bool m_isSkipTutorial = false;
    engine::SubscriptionId m_backSubscription = 0;
};
