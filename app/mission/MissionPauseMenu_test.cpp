// The pause menu of the shipped mission: its on-screen button and the pad's Start open it over a
// stopped game, its option pages keep the player's choices in the system file, and the return to
// the main menu asks first and leaves the campaign slot alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf16.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frontend/pause/CrewDetailsCharacterHealthStatus.h"
#include "game/frontend/pause/PauseMenuCrewButton.h"
#include "game/frontend/pause/PauseMenuCrewDetailsDisplay.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/training/CrewSkillInfoPanel.h"
#include "game/campaign/training/CrewTrainingSkillDisplayPanel.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frontend/pause/PauseMenuPopup.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/missions/manager/MissionManager.h"
#include "game/interface/buttons/SliderBar.h"
#include "game/interface/buttons/TabDisplayButtons.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/PauseMenuPages.h"

namespace {

// A progress bar that remembers the last value it was given. It starts at -1, outside the 0 to 1
// the test expects, so a bar that was never written fails the check for full as well as the one
// for empty.
class RecordedBar : public IProgressBar {
public:
    void SetValue(float v) override { value = v; }
    float value = -1.0f;
};

// Puts a test into a running mission and gives it ways to reach the menu. The helpers look the
// menu up afresh on each call instead of keeping a pointer, since one test may open and close it
// several times.
class MissionPauseMenu : public HeadlessMissionFixture {
protected:
    MissionPauseMenu() : HeadlessMissionFixture("veltranix-mission-pause") {}

    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can take
    // a started mission for granted.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(PlayMission()); }

    // Null when there is no popup manager, no active popup, or an active popup that isn't the
    // pause menu. A null result therefore means that the pause menu is not on top, not that no
    // popup shows.
    static PauseMenuPopup* Menu() {
        auto* popups = OstervaineCommon::UIPopupManager::Instance();
        OstervaineCommon::UIPopUp* popup = popups ? popups->ActivePopup() : nullptr;
        return popup ? popup->GetGameObject().GetComponent<PauseMenuPopup>() : nullptr;
    }
    // The path starts below the menu's root object. A closed menu, a wrong path and a missing
    // component all give null, so a null alone doesn't tell which of them happened.
    template <typename T>
    static T* Under(const std::string& path) {
        PauseMenuPopup* menu = Menu();
        engine::Transform* t = menu ? menu->GetGameObject().GetTransform().Find(path) : nullptr;
        return t ? t->GetGameObject().GetComponent<T>() : nullptr;
    }
    // Runs the click handler directly, without a pointer or a hit test, and in the same call, so
    // its effect can be checked before the next frame. A null fails the test but returns from this
    // helper alone.
    static void Click(UISelectable* selectable) {
        ASSERT_NE(selectable, nullptr);
        selectable->DoOnClick();
    }
    // Goes through the scene's own button, found by name, and gives the popup half a second of
    // frames to become the active one before checking for it.
    void OpenWithButton() {
        engine::GameObject* button = engine::GameObject::Find("PauseButton");
        ASSERT_NE(button, nullptr);
        Click(button->GetComponent<UISelectable>());
        Seconds(0.5f);
        ASSERT_NE(Menu(), nullptr);
    }
    // Needs an open menu, as Menu() is dereferenced without a check. Success means the menu is no
    // longer the active popup after half a second.
    void Resume() {
        Click(Menu()->m_resumeButton.Get());
        Seconds(0.5f);
        ASSERT_EQ(Menu(), nullptr);
    }
    // Takes the name from the container that saves the file, so the tests look where the game
    // writes.
    std::filesystem::path SystemFile() const {
        return dataDir / SaveTypeAccess::Instance()->GetSystemData()->GetFilename();
    }
    // Binary mode keeps line endings as they are, so two reads can be compared byte for byte. A
    // file that can't be opened gives an empty string.
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Fetches the current options at each call, so a check sees what the menu has just changed.
    // They must exist, since the pointer is dereferenced unchecked.
    static SystemData& System() { return *SaveTypeAccess::CurrentSystemData(); }
};

// Takes the menu through two rounds, opened by the on-screen button and then by the scene's Start
// hook, and checks both times that time runs again after it closes.
TEST_F(MissionPauseMenu, TheButtonAndStartOpenOneMenuOverAStoppedGameAndResumeLetsItRun) {
    OpenWithButton();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0) << "the game stops while the menu shows";
    EXPECT_TRUE(PauseMenuPages::IsShowing());
    // In a mission the return label says the mission is abandoned.
    EXPECT_EQ(Menu()->m_quitInGame, "pause_quit_in_mission");

    // A second press, by the button or the pad, stacks no second menu.
    Click(engine::GameObject::Find("PauseButton")->GetComponent<UISelectable>());
    // Invokes the scene hook's event itself rather than playing a pad press, so this covers what
    // the event is wired to, not the reading of the pad.
    engine::GameObject::Find("PauseMenu")->GetComponent<UIInteractionFilterHookToEvent>()->OnAction.Invoke();
    EXPECT_EQ(OstervaineCommon::UIPopupManager::Instance()->GetQueuedCount(), 0u);

    // Frames still run during this second; with the time scale at zero they must add nothing to
    // game time.
    const float gameTime = static_cast<float>(engine::Time::GameTime());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::GameTime()), gameTime) << "no game time passes";
    ASSERT_NO_FATAL_FAILURE(Resume());
    Seconds(0.5f);
    // Any speed above zero passes; what matters is that the stop was lifted.
    EXPECT_GT(engine::Time::TimeScale(), 0.0);

    // The pad's Start opens it too (the scene's hook), and the menu's own Start hook closes it.
    engine::GameObject::Find("PauseMenu")->GetComponent<UIInteractionFilterHookToEvent>()->OnAction.Invoke();
    Seconds(0.5f);
    ASSERT_NE(Menu(), nullptr);
    Menu()->m_eventHookForStartButton->OnAction.Invoke();
    Seconds(0.5f);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionPauseMenu, TheMusicSwitchFollowsItsSliderAndComesBackAudible) {
    OpenWithButton();
    auto* music = Under<SliderBar>("Pages/Options/MusicVolume");
    auto* musicSwitch = Under<TwoStateButton>("Pages/Options/MusicButton");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(musicSwitch, nullptr);
    // Music has to be on at the start, or finding it off after the drag would prove nothing.
    ASSERT_TRUE(System().GetMusic());

    // Dragged to silence: off.
    music->SetValue(0.0f);
    // Slider changes are given a few frames to reach the options, while the switch's clicks
    // further down are checked at once.
    Seconds(0.2f);
    EXPECT_FALSE(System().GetMusic());
    // Switched on near silence: back at half volume, slider with it.
    music->SetValue(0.05f);
    Seconds(0.2f);
    ASSERT_TRUE(System().GetMusic()) << "raised above where it stood, the slider turns music on";
    musicSwitch->DoOnClick();
    EXPECT_FALSE(System().GetMusic());
    // The volume still stands at 0.05 from the slider, so switching on has to raise the stored
    // volume and move the slider to match.
    musicSwitch->DoOnClick();
    EXPECT_TRUE(System().GetMusic());
    EXPECT_FLOAT_EQ(System().GetMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music->GetValue(), 0.5f);
    // Off, then a slider raised above its value at that moment: on again.
    musicSwitch->DoOnClick();
    ASSERT_FALSE(System().GetMusic());
    // Below the 0.5 at which the switch went off, so this move must not count as turning the music
    // up.
    music->SetValue(0.4f);
    Seconds(0.2f);
    EXPECT_FALSE(System().GetMusic()) << "lower than where it stood";
    music->SetValue(0.6f);
    Seconds(0.2f);
    EXPECT_TRUE(System().GetMusic());
}

// Writes a different value for each input kind through the same slider, then goes back to the
// first kind to see that its value survived.
TEST_F(MissionPauseMenu, ChangingInputKindOnTheControlsPageKeepsBothKindsSensitivities) {
    OpenWithButton();
    Menu()->SetPage(PauseMenuPages::Page::Controls);
    Seconds(0.2f);
    auto* targeting = Under<SliderBar>("Pages/Controls/TargetingSensitivity");
    ASSERT_NE(targeting, nullptr);
    // The slider must be showing before it is moved, so the page change has to have taken effect
    // by now.
    ASSERT_TRUE(targeting->GetGameObject().IsActiveInHierarchy());
    UIInteractionStack* stack = UIInteractionStack::Instance();
    // The test starts on mouse and keyboard. ChangeStack(false) then moves to the pad and
    // ChangeStack(true) back again.
    ASSERT_FALSE(stack->IsControllerStack());

    targeting->SetValue(0.2f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(System().GetSensitivityTargetingNormalised(), 0.2f);
    stack->ChangeStack(false);
    Seconds(0.2f);
    // Read before the slider is touched under the pad, so it is the pad's own starting value. The
    // check that follows relies on that value not being 0.2.
    const float controllerValue = System().GetSensitivityTargetingNormalised();
    EXPECT_NE(controllerValue, 0.2f) << "the pad has its own value";
    EXPECT_FLOAT_EQ(targeting->GetValue(), controllerValue) << "the slider shows the pad's value";
    // Moves the pad's value well away from 0.2, so finding 0.2 after the switch back can't come
    // from one value shared by both kinds.
    targeting->SetValue(0.9f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(System().GetSensitivityTargetingNormalised(), 0.9f);
    stack->ChangeStack(true);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(System().GetSensitivityTargetingNormalised(), 0.2f) << "the mouse's value was kept";
    EXPECT_FLOAT_EQ(targeting->GetValue(), 0.2f);

    // Crew details are for a running mission only; here the request is taken.
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    Menu()->SetPage(PauseMenuPages::Page::Options);
    Seconds(0.2f);
    // Two pages were asked for with no frame between them; the later request is the one that must
    // show.
    EXPECT_TRUE(Under<SliderBar>("Pages/Options/MusicVolume")->GetGameObject().IsActiveInHierarchy());
}

// Uses the file's presence as the sign of a write: it is removed while the options are clean, so
// if it exists after a resume, something saved it.
TEST_F(MissionPauseMenu, DismissingWritesTheSystemFileOnlyWhenAnOptionChanged) {
    const std::filesystem::path file = SystemFile();
    // A fresh data folder's options are new and so unsaved: written once here, then the file taken
    // away, so any later write shows.
    SaveTypeAccess::Instance()->GetSystemData()->Save();
    ASSERT_FALSE(System().IsDirty());
    std::filesystem::remove(file);
    OpenWithButton();
    // Opens a page full of sliders without moving one; building or showing them must not count as
    // a change.
    Menu()->SetPage(PauseMenuPages::Page::Controls);
    Seconds(0.2f);
    ASSERT_NO_FATAL_FAILURE(Resume());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";

    OpenWithButton();
    Under<SliderBar>("Pages/Options/EffectsVolume")->SetValue(0.3f);
    Seconds(0.2f);
    ASSERT_NO_FATAL_FAILURE(Resume());
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = FileText(file);
    // Matches the start of the number, so a float written with more digits, such as 0.300000012,
    // passes as well.
    EXPECT_NE(text.find("\"m_sfxVolume\":0.3"), std::string::npos) << text;
}

// Walks the whole way out, first cancelling and then confirming, and compares the campaign slot
// with its state from before the menu opened.
TEST_F(MissionPauseMenu, ReturningToTheMainMenuAsksWarnsAndLeavesTheCampaignSlotAlone) {
    const std::filesystem::path slot = dataDir / SaveDataContainer::GetSlotFilename(0);
    // Both presence and content are kept, so the test holds whether or not the slot has been
    // written: a missing slot must stay missing, an existing one must keep its bytes.
    const bool slotBefore = std::filesystem::exists(slot);
    const std::string slotText = slotBefore ? FileText(slot) : std::string();
    OpenWithButton();
    auto* confirm = Menu()->m_confirmMainMenuHierarchy.Get();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->GetActiveSelf());
    Click(Menu()->m_returnToMainMenuButton.Get());
    EXPECT_TRUE(confirm->GetActiveSelf()) << "it asks first";
    // The wording field must name the in-mission text, since confirming here abandons a mission.
    EXPECT_EQ(Menu()->m_confirmInGame, "pause_confirm_in_mission");
    Click(Menu()->m_cancelReturnToMenu.Get());
    EXPECT_FALSE(confirm->GetActiveSelf());
    ASSERT_NE(Menu(), nullptr) << "cancelled: still paused";

    Click(Menu()->m_returnToMainMenuButton.Get());
    Click(Menu()->m_confirmReturnToMenu.Get());
    // The scene change takes a number of frames that isn't fixed, so this steps until the main
    // menu's object appears, for at most 900 steps.
    for (int frame = 0; frame < 30 * 30 && !engine::GameObject::Find("MainMenu"); ++frame) runtime.Step(kFrame);
    Seconds(1.0f);
    EXPECT_EQ(runtime.FindObjectOfType<MissionManager>(), nullptr) << "the mission scene is gone";
    // The menu had set the scale to zero, and this way out doesn't pass through the resume button,
    // so it has to lift the stop by itself.
    EXPECT_GT(engine::Time::TimeScale(), 0.0) << "no pause is left behind";
    EXPECT_EQ(std::filesystem::exists(slot), slotBefore);
    if (slotBefore) {
        EXPECT_EQ(FileText(slot), slotText);
    }
}

// Selects the second member in the mission, opens the page, then presses the first member's
// button, comparing buttons, panels and figure with the crew after each choice.
TEST_F(MissionPauseMenu, TheCrewPageListsTheMissionsCrewAndSelectsOneMemberAtATime) {
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    const auto& crew = hub->GetCrewSpawner()->GetSpawnedCrew();
    // Indexes 0 and 1 are both used below, so the crew must hold at least two.
    ASSERT_GE(crew.size(), 2u);
    // The page opens on the member selected in the mission.
    hub->SelectCrewCharacter(crew[1].Get());
    OpenWithButton();
    ASSERT_TRUE(Menu()->m_crewDetailsButton->GetActiveSelf()) << "its tab shows during a mission";
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    Seconds(0.2f);
    EXPECT_EQ(Menu()->m_tabButtons->GetCurrentIndex(), static_cast<int32_t>(PauseMenuPages::Page::CrewDetails));
    PauseMenuCrewDetailsDisplay* page = Menu()->m_crewDetailsDisplay.Get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetGameObject().IsActiveInHierarchy());

    const auto& buttons = page->GetCrewButtons();
    // Must be fatal: the loop below pairs buttons[i] with crew[i] and would run past the end of
    // the crew if there were more buttons than members.
    ASSERT_EQ(buttons.size(), crew.size()) << "one button per member, in the crew's order";
    // Collects every lit button instead of testing one, so comparing with {1} shows both that the
    // second is lit and that no other is.
    auto highlighted = [&] {
        std::vector<size_t> on;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->IsHighlighted()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(highlighted(), std::vector<size_t>{1});
    EXPECT_EQ(page->GetSelectedCrewman(), crew[1].Get());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const PauseMenuCrewButton* marks = buttons[i]->GetGameObject().GetComponent<PauseMenuCrewButton>();
        ASSERT_NE(marks, nullptr);
        const CrewMemberData::Rarity rarity = crew[i]->GetCrewMemberData()->GetRarity();
        EXPECT_EQ(marks->m_rare->GetActiveSelf(), rarity == CrewMemberData::Rarity::Rare);
        EXPECT_EQ(marks->m_legendary->GetActiveSelf(), rarity == CrewMemberData::Rarity::Legendary);
        EXPECT_EQ(buttons[i]->GetGameObject().GetLayer(), engine::LayerMask::NameToLayer("PopUp"));
    }

    // The skill and info panels show the selected member.
    CrewSkillInfoPanel* skills = page->m_skillInfoPanel.Get();
    BattleStationCrewInfoPanel* info = page->m_crewInfoPanel.Get();
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(info, nullptr);
    // Compares pointers: the panels must refer to the member's own data object, not to a copy with
    // equal content.
    EXPECT_EQ(skills->GetCrewMember(), crew[1]->GetCrewMemberData());
    EXPECT_EQ(info->GetCurrentCrewMember(), crew[1]->GetCrewMemberData());
    // The page's own figure wears the member's looks, on the layer its camera alone draws.
    CharacterAvatar* figure = page->m_instantiatedAvatar.Get();
    ASSERT_NE(figure, nullptr);
    // A separate avatar that shares the member's data, so showing it on the page doesn't take the
    // one in the mission.
    EXPECT_NE(figure, crew[1].Get());
    EXPECT_TRUE(figure->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(figure->GetCrewMemberData(), crew[1]->GetCrewMemberData());
    const int figureLayer = engine::LayerMask::NameToLayer("FogVolumeUniform");
    EXPECT_EQ(figure->GetGameObject().GetLayer(), figureLayer);
    engine::Transform* figureCamera = Menu()->GetGameObject().GetTransform().Find("Pages/CrewDetails/FigureCamera");
    ASSERT_NE(figureCamera, nullptr);
    const engine::Camera* camera = figureCamera->GetGameObject().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Compared for equality, so the mask must hold that single bit. If the layer were 5, for
    // example, the mask would have to be 32; one more layer in it would fail.
    EXPECT_EQ(camera->GetCullingMask(), 1 << figureLayer);

    // Pressing another member selects that one alone.
    buttons[0]->DoOnClick();
    // This is still the pointer taken before the press, and no frame has run since: the page must
    // change the same figure's member within the click.
    EXPECT_EQ(figure->GetCrewMemberData(), crew[0]->GetCrewMemberData()) << "the figure follows";
    EXPECT_EQ(highlighted(), std::vector<size_t>{0});
    EXPECT_EQ(page->GetSelectedCrewman(), crew[0].Get());
    CrewMemberData* first = crew[0]->GetCrewMemberData();
    EXPECT_EQ(skills->GetCrewMember(), first);
    EXPECT_EQ(info->GetCurrentCrewMember(), first);
    // Panel 0 is for the primary role and panel 1 for the secondary, and both are indexed below,
    // so the count is checked first.
    ASSERT_EQ(skills->m_skillDisplayPanels.size(), 2u);
    CrewTrainingSkillDisplayPanel* primary = skills->m_skillDisplayPanels[0].Get();
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->m_skillEquippedHierarchy->GetActiveSelf());
    // The catalogue counts levels from zero while the panel shows them from one, so a result of 0
    // must read as "1".
    const int32_t level = CrewRoleCatalogue::Instance()->GetLevelZeroBased(first->GetRolePrimary()->GetXP()) + 1;
    auto* levelText = dynamic_cast<MultiFontTextMesh*>(primary->m_levelNumberText.Get());
    ASSERT_NE(levelText, nullptr);
    EXPECT_EQ(engine::Utf16::ToUtf8(levelText->GetBasicString()), std::to_string(level));
    EXPECT_FALSE(primary->GetCreatedObjects().empty()) << "a line per skill of the role";
    // Compares two truth values, so it holds for either kind of member: the empty marker shows
    // exactly when there is no secondary role.
    EXPECT_EQ(skills->m_skillDisplayPanels[1]->m_noSkillEquippedHierarchy->GetActiveSelf(),
              first->GetRoleSecondary() == nullptr);
    // Built once: leaving the page and coming back adds no buttons.
    Menu()->SetPage(PauseMenuPages::Page::Options);
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    Seconds(0.2f);
    EXPECT_EQ(page->GetCrewButtons().size(), crew.size());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Sets rarities straight on one button's markers, so the result doesn't depend on which rarities
// the mission's crew happens to have.
TEST_F(MissionPauseMenu, TheRarityMarkersShowOneMarkPerRarityAboveNormal) {
    OpenWithButton();
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    Seconds(0.2f);
    ASSERT_FALSE(Menu()->m_crewDetailsDisplay->GetCrewButtons().empty());
    auto* marks =
        Menu()->m_crewDetailsDisplay->GetCrewButtons().front()->GetGameObject().GetComponent<PauseMenuCrewButton>();
    ASSERT_NE(marks, nullptr);
    struct Case {
        CrewMemberData::Rarity rarity;
        bool rare, ultraRare, legendary;
    };
    // The same markers go through all four cases in turn, so each step must also clear the one
    // before: UltraRare after Rare has to switch the rare mark off.
    for (const Case& c : {Case{CrewMemberData::Rarity::Normal, false, false, false},
                          Case{CrewMemberData::Rarity::Rare, true, false, false},
                          Case{CrewMemberData::Rarity::UltraRare, false, true, false},
                          Case{CrewMemberData::Rarity::Legendary, false, false, true}}) {
        marks->SetRarity(c.rarity);
        EXPECT_EQ(marks->m_rare->GetActiveSelf(), c.rare);
        EXPECT_EQ(marks->m_ultraRare->GetActiveSelf(), c.ultraRare);
        EXPECT_EQ(marks->m_legendary->GetActiveSelf(), c.legendary);
    }
}

// Tests the widget on its own, without opening the menu, so game time isn't stopped while it reads
// the member's health.
TEST_F(MissionPauseMenu, TheHealthWidgetStacksItsBarsAndEmptiesThemForAMemberWhoIsDown) {
    CharacterAvatar* member = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().front().Get();
    ASSERT_NE(member, nullptr);
    engine::GameObject* widgetObject = runtime.CreateGameObject("HealthWidget");
    // Three bars of one type sit on the same object, so the widget's handles are made from these
    // exact pointers; a lookup by type couldn't tell them apart.
    auto* health = widgetObject->AddComponent<RecordedBar>();
    auto* oxygen = widgetObject->AddComponent<RecordedBar>();
    auto* radiation = widgetObject->AddComponent<RecordedBar>();
    auto* widget = widgetObject->AddComponent<CrewDetailsCharacterHealthStatus>();
    widget->m_healthBar = engine::Handle<IProgressBar>(health);
    widget->m_oxygenBar = engine::Handle<IProgressBar>(oxygen);
    widget->m_radiationBar = engine::Handle<IProgressBar>(radiation);
    // Called once the bars are assigned, so the widget has somewhere to write from its first
    // update.
    widget->SetUp(member);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(health->value, 1.0f);
    EXPECT_FLOAT_EQ(oxygen->value, 1.0f);
    // An unhurt member fills the radiation bar too: full here goes with no radiation damage, not
    // with a heavy dose.
    EXPECT_FLOAT_EQ(radiation->value, 1.0f);

    // Only the member's state changes; the bars must drop from 1 to 0 through the widget's own
    // updates, with no second SetUp.
    member->GetHealthState()->InstantIncapacitate(false);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(health->value, 0.0f);
    EXPECT_FLOAT_EQ(oxygen->value, 0.0f);
    EXPECT_FLOAT_EQ(radiation->value, 0.0f);
}

}  // namespace
