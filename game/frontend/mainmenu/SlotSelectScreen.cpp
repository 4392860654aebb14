/*
 * Fills the slot screen with entries and handles its way back to the main menu. The mode flags set
 * by SetModeIsLoading are kept until RebuildEntries runs, either at once if the screen is already
 * showing or from OnEnable when it next appears. Each rebuild throws the old entries away, sets up
 * one per campaign slot with this screen as parent, and then lets ChooseDefault pick the
 * highlighted one. GoToBattleStation passes the two scene names on to BattleStationRoute.
 */
#include "game/frontend/mainmenu/SlotSelectScreen.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frontend/mainmenu/BattleStationRoute.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/frontend/mainmenu/SaveSlotDisplay.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(SlotSelectScreen);

// Takes in the authored references and scene names; the entry list and mode flags are left out
// because they are set at run time.
void SlotSelectScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainMenu", m_mainMenu);
    engine::Field(v, "m_slotTemplate", m_slotTemplate);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_backButton", m_backButton);
    engine::Field(v, "m_newGameHierarchy", m_newGameHierarchy);
    engine::Field(v, "m_loadGameHierarchy", m_loadGameHierarchy);
    engine::Field(v, "m_sceneToLoad", m_sceneToLoad);
    engine::Field(v, "m_sceneToLoadStraightToMission", m_sceneToLoadStraightToMission);
}

void SlotSelectScreen::Awake() {
    // The callback holds a handle instead of a raw pointer, so a click that arrives after the
    // screen is gone does nothing.
    engine::Handle<SlotSelectScreen> self(this);
    if (UISelectable* back = m_backButton.Get())
        m_backSubscription = back->OnClick.Subscribe([self] {
            if (SlotSelectScreen* screen = self.Get()) screen->GoBack();
        });
}

void SlotSelectScreen::OnDestroy() {
    if (UISelectable* back = m_backButton.Get()) back->OnClick.Unsubscribe(m_backSubscription);
}

void SlotSelectScreen::SetModeIsLoading(bool isLoading, bool isSkipTutorial) {
    m_modeIsLoading = isLoading;
    m_isSkipTutorial = isSkipTutorial;
    if (engine::GameObject* o = m_newGameHierarchy.Get()) o->SetActive(!isLoading);
    if (engine::GameObject* o = m_loadGameHierarchy.Get()) o->SetActive(isLoading);
    // Shown again before its hide has finished, the screen is never disabled in between.
    if (IsActiveAndEnabled()) RebuildEntries();
}

void SlotSelectScreen::OnEnable() { RebuildEntries(); }

void SlotSelectScreen::RebuildEntries() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Old entries go at once, before new ones are made under the same parent, so the two sets
    // never share the grid.
    for (const engine::Handle<SaveSlotDisplay>& entry : m_entries)
        if (SaveSlotDisplay* e = entry.Get()) runtime.DestroyImmediate(&e->GetGameObject());
    m_entries.clear();

    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // Giving up here leaves the screen with no entries, as the old ones are already destroyed.
    if (!campaign || !content || !m_slotTemplate) {
        DebugLogWrapper::LogError("[MENU] The slot screen has no campaign container or slot template", this);
        return;
    }
    // Without a grid the entries hang directly under this screen and are not repositioned.
    LayoutGrid* grid = m_layoutGrid.Get();
    engine::GameObject* parent = grid ? &grid->GetGameObject() : &GetGameObject();
    std::vector<SaveSlotDisplay*> made;
    for (int32_t i = 0; i < campaign->GetNumSlots(); ++i) {
        engine::GameObject* object = content->Instantiate(*m_slotTemplate, parent, GetGameObject().GetScene());
        SaveSlotDisplay* entry = object ? object->GetComponent<SaveSlotDisplay>() : nullptr;
        if (!entry) {
            DebugLogWrapper::LogError("[MENU] The slot template has no SaveSlotDisplay", this);
            if (object) runtime.DestroyImmediate(object);
            continue;
        }
        entry->SetUp(i, m_modeIsLoading, m_isSkipTutorial, this);
        m_entries.emplace_back(entry);
        made.push_back(entry);
    }
    // The result is a position in made, not a slot number; the two differ if a slot was skipped
    // above. With -1 no position matches, so every entry is told it is not the default.
    const int chosen = ChooseDefault(made, m_modeIsLoading);
    for (size_t i = 0; i < made.size(); ++i) made[i]->SetDefault(static_cast<int>(i) == chosen);
    if (grid) grid->RepositionChildren();
}

int SlotSelectScreen::ChooseDefault(const std::vector<SaveSlotDisplay*>& entries, bool forLoad) {
    if (!forLoad) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->IsEmpty()) return static_cast<int>(i);
        return -1;
    }
    int best = -1;
    // Starting from the time of a default SaveDateTime means an entry still holding that value
    // cannot win. With a start below 50 and ticks of 50, 80, 80, best goes to 0, then 1, and stays
    // at 1.
    int64_t bestTicks = SaveDateTime().GetUnixTicks();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int64_t ticks = entries[i]->GetSaveTime().GetUnixTicks();
        if (ticks > bestTicks) {
            best = static_cast<int>(i);
            bestTicks = ticks;
        }
    }
    return best;
}

void SlotSelectScreen::GoToBattleStation() {
    BattleStationRoute::Scenes scenes;
    scenes.m_base = m_sceneToLoad;
    scenes.m_mission = m_sceneToLoadStraightToMission;
    BattleStationRoute::Go(scenes);
}

void SlotSelectScreen::GoBack() { main_menu_screens::Show(m_mainMenu.Get()); }
