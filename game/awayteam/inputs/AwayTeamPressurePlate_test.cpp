// The away level's inputs: who presses a plate and what it sends, a plate switched off and on
// under somebody, the area trigger before the team is out, the character trigger's latch, and the
// floor code's tiles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/awayteam/inputs/AwayTeamAreaTriggerMechanism.h"
#include "engine/model/Model.h"
#include "game/awayteam/inputs/AwayTeamCharacterTrigger.h"
#include "game/awayteam/inputs/AwayTeamFloorCodeDisplay.h"
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/content/ModelPlacement.h"

namespace {

// Writes each signal as one character, so a single string comparison checks the number and the
// order of signals: "+-" is one on followed by one off.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

// Gives each test a fresh scene with one Recorder as the output. The raw pointers refer to
// components on objects made in runtime, and centre and frame stay null until Plate() has been
// called.
class AwayInputs : public ::testing::Test {
protected:
    AwayInputs() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        recorder = runtime.CreateGameObject("Out")->AddComponent<Recorder>();
    }
    // The flag is what a plate's Counts reads through IsPlayerControlled; the object's name only
    // tells the two kinds apart.
    CharacterAvatar* Character(bool player) {
        auto* c = runtime.CreateGameObject(player ? "Crew" : "Enemy")->AddComponent<CharacterAvatar>();
        c->m_isPlayerControlled = player;
        return c;
    }
    AwayTeamPressurePlate* Plate() {
        engine::GameObject* o = runtime.CreateGameObject("Plate");
        auto* plate = o->AddComponent<AwayTeamPressurePlate>();
        // The default is false, which would let enemies press the plate too.
        plate->m_playerControlledOnly = true;
        plate->m_connectedMechanisms = {engine::Handle<AwayTeamMechanism>(recorder)};
        centre = runtime.CreateGameObject("Centre", nullptr, o)->AddComponent<AwayTeamLightingObject>();
        frame = runtime.CreateGameObject("Frame", nullptr, o)->AddComponent<AwayTeamLightingObject>();
        plate->m_lightingObjectPlate = centre;
        plate->m_lightingObjectFrame = frame;
        // The centre is also the part that moves, so its local position shows whether the plate
        // has sunk.
        plate->m_plateMovementPosition = &centre->GetTransform();
        // The plate's Start runs in this step, after the fields above are filled in. Without it
        // the plate would still be non-functional and its lights unset.
        runtime.Step(1.0 / 30);
        return plate;
    }

    engine::Runtime runtime;
    Recorder* recorder = nullptr;
    AwayTeamLightingObject* centre = nullptr;
    AwayTeamLightingObject* frame = nullptr;
};

// Covers counting: the signal follows the plate going from empty to occupied and back, not each
// character.
TEST_F(AwayInputs, TwoOnOnePlateGiveOneOnAndOnlyBothLeavingOneOffEnemiesNeither) {
    AwayTeamPressurePlate* plate = Plate();
    EXPECT_TRUE(plate->IsFunctional());
    // Start switches the plate functional with an empty list, so SetState finds no change in
    // m_isPressed and sends nothing.
    EXPECT_EQ(recorder->log, "") << "nobody on it at the start";
    EXPECT_EQ(frame->GetEmissiveColor(), plate->m_framePoweredOnColor);
    EXPECT_EQ(centre->GetEmissiveColor(), plate->m_centreNotPressedColorPowerOn);
    CharacterAvatar* a = Character(true);
    CharacterAvatar* b = Character(true);
    CharacterAvatar* enemy = Character(false);
    plate->TriggerWithCharacter(enemy);
    EXPECT_FALSE(plate->IsPressed()) << "player-controlled only";
    plate->TriggerWithCharacter(a);
    plate->TriggerWithCharacter(b);
    // The second arrival finds the plate already pressed, so the log holds one on, not "++".
    EXPECT_EQ(recorder->log, "+");
    EXPECT_EQ(centre->GetEmissiveColor(), plate->m_centrePressedColor);
    EXPECT_EQ(centre->GetTransform().GetLocalPosition(), plate->m_platePositionPressed) << "sunk";
    plate->UntriggerWithCharacter(a);
    // Counts turns the enemy away on removal as well, so b alone still holds the plate down.
    plate->UntriggerWithCharacter(enemy);
    EXPECT_EQ(recorder->log, "+");
    plate->UntriggerWithCharacter(b);
    EXPECT_EQ(recorder->log, "+-");
    EXPECT_EQ(centre->GetTransform().GetLocalPosition(), plate->m_platePositionNormal);
}

// Covers SetIsFunctional with an occupied plate, where the list of characters has to survive the
// time without power.
TEST_F(AwayInputs, APlateSwitchedOffUnderSomebodyLetsGoAndSwitchedBackPressesAgain) {
    AwayTeamPressurePlate* plate = Plate();
    plate->TriggerWithCharacter(Character(true));
    plate->SetIsFunctional(false);
    // The on came from the character stepping on, the off from losing function while that
    // character was still there.
    EXPECT_EQ(recorder->log, "+-");
    EXPECT_EQ(frame->GetEmissiveColor(), plate->m_framePoweredOffColor);
    // The forced release picks the power-off colour because m_isFunctional is already false when
    // SetState chooses.
    EXPECT_EQ(centre->GetEmissiveColor(), plate->m_centreNotPressedColorPowerOff);
    CharacterAvatar* late = Character(true);
    // This arrival joins the list without pressing, so two characters are on the plate when it is
    // switched back on.
    plate->TriggerWithCharacter(late);
    EXPECT_EQ(recorder->log, "+-") << "a dead plate presses for nobody";
    plate->SetIsFunctional(true);
    // Two are standing there, yet coming back sends a single on, because SetIsFunctional only asks
    // whether the list is empty.
    EXPECT_EQ(recorder->log, "+-+");
    EXPECT_EQ(frame->GetEmissiveColor(), plate->m_framePoweredOnColor);
    EXPECT_EQ(centre->GetEmissiveColor(), plate->m_centrePressedColor);
}

// The on is held back before the team is out, but the off is not, so outputs must cope with an off
// that had no on before it.
TEST_F(AwayInputs, AnAreaEnteredBeforeTheTeamIsOutSendsNoOnButAnOffWhenItEmpties) {
    auto* area = runtime.CreateGameObject("Area")->AddComponent<AwayTeamAreaTriggerMechanism>();
    area->m_connectedMechanisms = {engine::Handle<AwayTeamMechanism>(recorder)};
    CharacterAvatar* a = Character(true);
    area->TriggerWithCharacter(a);
    area->TriggerWithCharacter(Character(false));
    area->UntriggerWithCharacter(a);
    // The enemy never leaves, yet the off has gone out: with the default settings an enemy does
    // not keep the area occupied.
    EXPECT_EQ(recorder->log, "-");
}

// Two triggers on separate recorders: the first keeps the default settings, the second sends off
// on entry and undoes it when vacated.
TEST_F(AwayInputs, ACharacterTriggerLatchesAndWithUndoWhenVacantSendsTheOppositeOnceEmpty) {
    auto* latch = runtime.CreateGameObject("Latch")->AddComponent<AwayTeamCharacterTrigger>();
    latch->m_mechanisms = {engine::Handle<AwayTeamMechanism>(recorder)};
    CharacterAvatar* a = Character(true);
    latch->TriggerWithCharacter(a);
    latch->UntriggerWithCharacter(a);
    // A second entry after leaving would add another "+" if the trigger did not latch.
    latch->TriggerWithCharacter(a);
    EXPECT_EQ(recorder->log, "+") << "latched for good";

    auto* other = runtime.CreateGameObject("Out2")->AddComponent<Recorder>();
    engine::GameObject* undoObject = runtime.CreateGameObject("Undo");
    undoObject->SetActive(false);  // set up as a level file would, before it wakes
    auto* undo = undoObject->AddComponent<AwayTeamCharacterTrigger>();
    undo->m_mechanisms = {engine::Handle<AwayTeamMechanism>(other)};
    // Turns the entry signal into an off, so the undo that follows is an on: the log should read
    // "-" and then "-+".
    undo->m_shouldActivateMechanism = false;
    undo->m_undoWhenVacant = true;
    undoObject->SetActive(true);
    CharacterAvatar* b = Character(true);
    undo->TriggerWithCharacter(a);
    undo->TriggerWithCharacter(b);
    undo->TriggerWithCharacter(Character(false));
    undo->UntriggerWithCharacter(a);
    // The second arrival added nothing, and a leaving sent no undo because b is still inside.
    EXPECT_EQ(other->log, "-");
    undo->UntriggerWithCharacter(b);
    // The enemy is still inside, so it neither sent a signal on entry nor delays the undo.
    EXPECT_EQ(other->log, "-+");
}

// Checks the fit before the level wakes, then the tiles it lays: which model each place shows and
// where the tiles stand.
TEST_F(AwayInputs, AFloorCodeShowsItsSymbolsWhereTheMaskSaysAndALongerCodeThanItsFloorsIsRefused) {
    engine::Model symbols[6], filler, floors[4];
    HackLanguage language;
    language.m_spriteNames = {"a", "b", "c", "d", "e", "f"};
    engine::GameObject* root = runtime.CreateGameObject("Level");
    // Kept inactive while the fields are filled in, so the display does not lay its tiles from a
    // half-configured source.
    root->SetActive(false);
    auto* source = runtime.CreateGameObject("Terminal", nullptr, root)->AddComponent<HackCodeSource>();
    auto* display = runtime.CreateGameObject("Code", nullptr, root)->AddComponent<AwayTeamFloorCodeDisplay>();
    display->m_codeSource = source;
    // The mask is shorter than the four-symbol code on purpose: place 0 shows its symbol, place 1
    // the filler, and places 2 and 3, past the end of the mask, show theirs.
    display->m_characterMask = {true, false};
    for (engine::Model& m : symbols) display->m_characterMesh.push_back(&m);
    display->m_fillerMesh = &filler;
    // Four floors with four starting places make four the longest code that fits.
    for (engine::Model& m : floors) {
        display->m_floorMesh.push_back(&m);
        display->m_startingPosition.emplace_back(&runtime.CreateGameObject("Start", nullptr, root)->GetTransform());
    }
    display->m_lightingObject = runtime.CreateGameObject("Glow", nullptr, root)->AddComponent<AwayTeamLightingObject>();
    source->m_generateLanguage = &language;
    source->m_codeDifficulty = HackCodeSource::CodeDifficulty::Custom;
    source->m_customCodeLength = 5;
    // Five symbols against four floors is refused, and the message has to name the length.
    EXPECT_NE(display->CheckFits().find("codes of 5 symbols"), std::string::npos) << display->CheckFits();
    source->m_customCodeLength = 4;
    EXPECT_EQ(display->CheckFits(), "");
    // Replaces the random choice with a counter that wraps at count, so every run gives the same
    // code.
    source->m_randomIndex = [n = 0](int count) mutable { return n++ % count; };
    root->SetActive(true);
    runtime.Step(1.0 / 30);
    const HackCodeSource::HackCode* code = source->GetDisplayableCode(0);
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->GetCode().size(), 4u);
    const std::vector<int>& c = code->GetCode();
    // Built from the code the source reports, so the test does not depend on the order in which
    // symbols are drawn.
    const std::vector<const engine::Model*> expected = {&symbols[c[0]], &filler, &symbols[c[2]], &symbols[c[3]]};
    EXPECT_EQ(display->GetTileModels(), expected);
    // The template size defaults to 4 along z, so tile 3 stands 3 * 4 = 12 from its start. Four
    // symbols use starting place 3, the length less one.
    EXPECT_FLOAT_EQ(display->GetTiles()[3]->GetTransform().GetPosition().z,
                    display->m_startingPosition[3]->GetPosition().z + 12.0f)
        << "tiles step along the template size from the start for four symbols";
}

// A code that got longer than the display's floors after the level was checked (a bank code, a
// changed difficulty) still shows whole, on the longest floor from its starting place.
TEST_F(AwayInputs, AFloorCodeLongerThanItsFloorsTakesTheLongestFloorAndShowsEverySymbol) {
    engine::Model symbols[6], floors[2];
    HackLanguage language;
    language.m_spriteNames = {"a", "b", "c", "d", "e", "f"};
    engine::GameObject* root = runtime.CreateGameObject("Level");
    root->SetActive(false);
    auto* source = runtime.CreateGameObject("Terminal", nullptr, root)->AddComponent<HackCodeSource>();
    auto* display = runtime.CreateGameObject("Code", nullptr, root)->AddComponent<AwayTeamFloorCodeDisplay>();
    display->m_codeSource = source;
    for (engine::Model& m : symbols) display->m_characterMesh.push_back(&m);
    for (engine::Model& m : floors) {
        display->m_floorMesh.push_back(&m);
        display->m_startingPosition.emplace_back(&runtime.CreateGameObject("Start", nullptr, root)->GetTransform());
    }
    // Moved off the origin so that the test can tell the second starting place from the first.
    display->m_startingPosition[1]->SetPosition({3.0f, 0.0f, 0.0f});
    engine::GameObject* floor = runtime.CreateGameObject("Floor", nullptr, root);
    display->m_floorFilter = floor;
    source->m_generateLanguage = &language;
    source->m_codeDifficulty = HackCodeSource::CodeDifficulty::Custom;
    source->m_customCodeLength = 5;
    // Picks the last choice each time: with six symbols that is index 5, so all five tiles should
    // show symbols[5].
    source->m_randomIndex = [](int count) { return count - 1; };
    root->SetActive(true);
    runtime.Step(1.0 / 30);
    // Five symbols on a display with two floors: the floor is limited to the longest, the number
    // of tiles is not.
    ASSERT_EQ(display->GetTiles().size(), 5u);
    for (const engine::Model* shown : display->GetTileModels()) EXPECT_EQ(shown, &symbols[5]);
    const ModelPlacement* under = floor->GetComponent<ModelPlacement>();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->m_model, &floors[1]) << "the longest floor";
    // Tiles step along z only, so the first tile keeps the x of its starting place.
    EXPECT_FLOAT_EQ(display->GetTiles()[0]->GetTransform().GetPosition().x, 3.0f) << "from its starting place";
}

}  // namespace
