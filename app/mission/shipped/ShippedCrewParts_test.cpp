// The shipped crew member and boarders in the default test mission played headless: the hub names
// each of its parts, the on-board defence skill softens shots, a floating crew member can be
// grabbed once clear of the ship, health feeds the difficulty, counts boarder kills and sounds a
// punch, boarders take their room's light and spark under an EMP, and a called-off evacuation
// sends the crew member back to its post.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/control/services/MissionShipInteriorServices.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/equipment/CharacterDefibrillatorPack.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/idle/CharacterInstructionEvacuate.h"
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/FlashManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using Mode = CharacterMovementController::MovementMode;

// The mission's own answers, with the difficulty values fed to each influencer kept.
class BalanceRecorder : public MissionShipInteriorServices {
public:
    void SetBalanceInfluencerValue(const engine::Component* influencer, float value) override {
        values[influencer] = value;
    }
    std::map<const engine::Component*, float> values;
};

class ShippedCrewParts : public HeadlessMissionFixture {
protected:
    ShippedCrewParts() : HeadlessMissionFixture("veltranix-shipped-crew-parts") {}

    CharacterAvatar* SpawnBoarder(const std::string& path, bool brain) {
        engine::GameObject* o = content.Instantiate(*content.Load<engine::Template>(path), &ship->GetGameObject());
        o->SetActive(true);
        auto* avatar = o->GetComponent<CharacterAvatar>();
        if (avatar && !brain) avatar->GetEnemyBoarderController()->SetEnabled(false);
        runtime.Step(kFrame);
        return avatar;
    }
    static DamageInformation Shot(CharacterAvatar* from, EffectHintType hint = EffectHintType::NoEffect) {
        DamageInformation shot;
        shot.m_damageSource = DamageSource::InternalWeapon;
        shot.m_damageTeam = DamageTeam::EnemySource;
        shot.m_effectHintType = hint;
        shot.m_fromCharacter = from;
        return shot;
    }
    // A shipped crew member seated at a station other than an escape pod.
    CharacterAvatar* Seated() const {
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (Station* seat = avatar->GetInMissionController()->GetCurrentStation();
                seat && seat->GetStationType() != ShipStations::StationType::EscapePod)
                return avatar.Get();
        return nullptr;
    }
    SaveData* Campaign() const {
        SaveTypeAccess* access = SaveTypeAccess::Instance();
        SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
        return campaign ? campaign->GetData() : nullptr;
    }

    const char* const androids[3] = {"templates/boarders/AndroidBoarder.json", "templates/boarders/AndroidBomber.json",
                                     "templates/boarders/AndroidBombBot.json"};
};

template <class T>
T* Found(const CharacterAvatar& character) {
    return character.GetGameObject().GetComponentInChildren<T>(true);
}

// Each part the hub answers is the character's own, wherever in the character it sits (the
// flashes are on the graphics, below the hub); a boarder answers its brain, a crew member none.
TEST_F(ShippedCrewParts, TheHubAnswersEachPartOfTheShippedCharacters) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<std::pair<std::string, CharacterAvatar*>> characters{{"crew member", free}};
    for (const char* path : {androids[0], androids[1], androids[2], "templates/boarders/ReravidBoarder.json"})
        characters.emplace_back(path, SpawnBoarder(path, false));
    for (const auto& [name, c] : characters) {
        SCOPED_TRACE(name);
        ASSERT_NE(c, nullptr);
        const bool crew = c == free;
        EXPECT_EQ(c->GetFireController(), Found<CharacterFireController>(*c));
        EXPECT_NE(c->GetFireController(), nullptr);
        EXPECT_EQ(c->GetTargetFinder(), Found<OnBoardTargetFinder>(*c));
        EXPECT_NE(c->GetTargetFinder(), nullptr);
        EXPECT_EQ(c->GetEnemyBoarderController() != nullptr, !crew);
        if (!crew) continue;
        EXPECT_NE(c->GetFlashManager(), nullptr) << "the graphics' flashes";
        EXPECT_EQ(c->GetFlashManager(), Found<FlashManager>(*c));
        EXPECT_EQ(c->GetOutlines(), Found<CharacterOutlines>(*c));
        EXPECT_EQ(c->GetPhasePistolAttack(), Found<CharacterPhasePistolAttack>(*c));
        EXPECT_EQ(c->GetDefibrillator(), Found<CharacterDefibrillatorPack>(*c));
        EXPECT_NE(c->GetDefibrillator(), nullptr);
        EXPECT_EQ(c->GetTractorBeamGrabbable(), Found<TractorBeamGrabbableObject>(*c));
        EXPECT_NE(c->GetTractorBeamGrabbable(), nullptr);
    }
}

// A seasoned crew member's on-board defence skill divides a boarder's shot; a novice's does not.
TEST_F(ShippedCrewParts, TheOnBoardDefenceSkillSoftensABoardersShot) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CrewMemberData* record = free->GetCrewMemberData();
    CharacterHealthState* health = free->GetHealthState();
    for (const int32_t xp : {0, 1000000}) {
        SCOPED_TRACE(xp);
        record->GetRolePrimary()->SetXP(xp);
        free->SetUpFromMemberData(*record);
        const float boost = health->GetOnBoardDefenseBoost();
        if (xp == 0) {
            EXPECT_FLOAT_EQ(boost, 0.0f);
        } else {
            EXPECT_GT(boost, 0.4f) << "the top grade of the skill";
        }
        health->Heal(health->GetMaxHealth());
        const float before = health->GetCurrentHealthTotal();
        health->OnDamage(Shot(nullptr), 10.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
        const float defence = std::clamp(health->GetMaxDefense() / 100.0f, 0.0f, 0.9f);
        EXPECT_NEAR(before - health->GetCurrentHealthTotal(), 10.0f / (1.0f + boost) * (1.0f - defence), 1e-3f);
    }
}

// The beam may take a crew member drifting in space only once it is clear of the ship, and it
// shows the crew member's name.
TEST_F(ShippedCrewParts, AFloatingCrewMemberIsGrabbableOnlyClearOfTheShip) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    TractorBeamGrabbableObject* grabbable = free->GetTractorBeamGrabbable();
    ASSERT_NE(grabbable, nullptr);
    EXPECT_EQ(engine::Utf16::ToUtf8(grabbable->GetObjectName()->GetString()), free->GetCrewMemberData()->GetFullName());
    EXPECT_FALSE(grabbable->IsGrabbable()) << "aboard";
    free->GetMovementController()->DetachFromShip();
    const engine::Vector3 shipAt = ship->GetTransform().GetPosition();
    for (const auto& [distance, grabbableThere] : {std::pair{20.0f, false}, {30.0f, true}, {20.0f, false}}) {
        SCOPED_TRACE(distance);
        free->GetTransform().SetPosition(shipAt + engine::Vector3{0, 0, distance});
        runtime.Step(kFrame);
        ASSERT_EQ(free->GetMovementController()->GetCurrentMovementMode(), Mode::ExternalLoose);
        EXPECT_EQ(grabbable->IsGrabbable(), grabbableThere);
    }
}

// The crew member's health tells the difficulty how it fares: minus its health share while up
// (three quarters once away in a pod), a half while down, all of it once dead.
TEST_F(ShippedCrewParts, HealthFeedsTheDifficultyAsTheCrewMemberFares) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    engine::GameObject* holder = runtime.CreateGameObject("BalanceRecorder", ship->GetGameObject().GetScene());
    auto* recorder = holder->AddComponent<BalanceRecorder>();
    CharacterHealthState* health = free->GetHealthState();
    health->m_balanceInfluencer = recorder;  // stands in for the influencer no mission has yet
    auto fed = [&] {
        recorder->values.erase(recorder);
        runtime.Step(kFrame);
        return recorder->values.count(recorder) ? recorder->values[recorder] : -99.0f;
    };
    EXPECT_FLOAT_EQ(fed(), -1.0f);
    health->OnDamage(Shot(nullptr), 40.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
    EXPECT_NEAR(fed(), -health->GetCurrentHealthTotal() / health->GetMaxHealth(), 1e-4f);
    EXPECT_GT(fed(), -0.9f);
    CharacterMovementController* movement = free->GetMovementController();
    movement->SetEscapePod(nullptr);  // launched, whatever its health
    EXPECT_FLOAT_EQ(fed(), 0.75f);
    movement->UnlockMovementToDefault(false);
    health->InstantIncapacitate(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(fed(), 0.5f);
    health->InstantIncapacitate(true);
    EXPECT_FLOAT_EQ(fed(), 1.0f);
    holder->SetActive(false);
}

// A boarder killed by a crew member's shot counts for the campaign and for that crew member;
// one killed by nobody in particular counts for the campaign only.
TEST_F(ShippedCrewParts, ABoarderKilledCountsForTheCampaignAndItsKiller) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SaveData* campaign = Campaign();
    ASSERT_NE(campaign, nullptr) << "the test mission plays in a campaign";
    for (CharacterAvatar* killer : {free, static_cast<CharacterAvatar*>(nullptr)}) {
        SCOPED_TRACE(killer ? "by a crew member" : "by nobody");
        const int32_t campaignBefore = campaign->GetStats().GetEnemyBoardersKilled().Get();
        const int32_t crewBefore = free->GetCrewMemberData()->GetStats().GetEnemyBoardersKilled().Get();
        CharacterAvatar* boarder = SpawnBoarder(androids[0], false);
        ASSERT_NE(boarder, nullptr);
        boarder->GetHealthState()->OnDamage(Shot(killer), 1000.0f, boarder->GetTransform().GetPosition(), {0, 1, 0},
                                            true);
        ASSERT_EQ(boarder->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
        EXPECT_EQ(campaign->GetStats().GetEnemyBoardersKilled().Get(), campaignBefore + 1);
        EXPECT_EQ(free->GetCrewMemberData()->GetStats().GetEnemyBoardersKilled().Get(), crewBefore + (killer ? 1 : 0));
    }
    // A crew member going down is no boarder kill.
    const int32_t campaignBefore = campaign->GetStats().GetEnemyBoardersKilled().Get();
    free->GetHealthState()->InstantIncapacitate(true);
    EXPECT_EQ(campaign->GetStats().GetEnemyBoardersKilled().Get(), campaignBefore);
}

// A punch that lands is heard on the one it hits; a shot is not a punch.
TEST_F(ShippedCrewParts, APunchThatLandsSoundsOnTheOneHit) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto punches = [&] {
        int n = 0;
        for (const engine::PostedAudioEvent& e : audio.GetPostedEvents())
            if (e.eventName == "PUNCH_IMPACT" && e.objectId == free->GetGameObject().GetInstanceID()) ++n;
        return n;
    };
    const int before = punches();
    free->GetHealthState()->OnDamage(Shot(nullptr), 1.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
    EXPECT_EQ(punches(), before);
    free->GetHealthState()->OnDamage(Shot(nullptr, EffectHintType::PunchEffect), 1.0f,
                                     free->GetTransform().GetPosition(), {0, 1, 0}, true);
    EXPECT_EQ(punches(), before + 1);
}

// Boarders in a room wear its light on every one of their materials.
TEST_F(ShippedCrewParts, BoardersTakeTheLightOfTheRoomTheyStandIn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipRoomArea* room = free->GetMovementController()->GetRoomArea();
    ASSERT_NE(room, nullptr);
    for (const char* path : {androids[0], androids[1], androids[2], "templates/boarders/ReravidBoarder.json"}) {
        SCOPED_TRACE(path);
        CharacterAvatar* boarder = SpawnBoarder(path, false);
        ASSERT_NE(boarder, nullptr);
        boarder->GetMovementController()->WarpToPosition(free->GetMovementController()->GetShipLocalPosition(),
                                                         boarder->GetTransform().GetRotation());
        Seconds(0.5f);
        ASSERT_EQ(boarder->GetMovementController()->GetRoomArea(), room);
        const engine::Transform* graphics = boarder->GetTransform().Find("Graphics");
        ASSERT_NE(graphics, nullptr);
        std::vector<engine::Renderer*> renderers;
        graphics->GetGameObject().GetComponentsInChildren(renderers, true);
        ASSERT_FALSE(renderers.empty());
        for (engine::Renderer* r : renderers) {
            ASSERT_TRUE(r->HasMaterialInstance()) << "its own copy of the material";
            const engine::Color rim = r->GetMaterial()->GetColor("_RimColor");
            const engine::Color lit = room->GetEmissiveLighting();
            EXPECT_FLOAT_EQ(rim.r, lit.r);
            EXPECT_FLOAT_EQ(rim.g, lit.g);
            EXPECT_FLOAT_EQ(rim.b, lit.b);
        }
    }
}

// An android held by an EMP sparks until the EMP wears off.
TEST_F(ShippedCrewParts, AnAndroidSparksWhileAnEmpHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    for (const char* path : androids) {
        SCOPED_TRACE(path);
        CharacterAvatar* android = SpawnBoarder(path, true);
        ASSERT_NE(android, nullptr);
        std::vector<engine::ParticleSystem*> sparks;
        auto emitting = [&] {
            int n = 0;
            android->GetGameObject().GetComponentsInChildren(sparks, true);
            for (const engine::ParticleSystem* p : sparks)
                n += p->IsEmitting() && p->GetGameObject().GetName() == "EmpFX";
            sparks.clear();
            return n;
        };
        EXPECT_EQ(emitting(), 0);
        android->GetSelfTarget()->NotifyEMP(1.0f);
        runtime.Step(kFrame);
        EXPECT_EQ(emitting(), 1);
        Seconds(1.5f);
        EXPECT_EQ(emitting(), 0);
        runtime.Destroy(&android->GetGameObject());
        runtime.Step(kFrame);
    }
}

// A seated crew member told to evacuate leaves its post for a pod; called off on the way or
// while seated in the pod's count-down, it goes back and sits down at its post again.
TEST_F(ShippedCrewParts, ACalledOffEvacuationSendsTheCrewMemberBackToItsPost) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterAvatar* crew = Seated();
    ASSERT_NE(crew, nullptr);
    CharacterInMissionController* controller = crew->GetInMissionController();
    Station* post = controller->GetCurrentStation();
    struct Case {
        const char* when;
        std::function<bool(InstructionBase*)> reached;
    };
    const Case cases[] = {
        {"on the way", [](InstructionBase* i) { return dynamic_cast<CharacterInstructionEvacuate*>(i) != nullptr; }},
        {"in the pod",
         [](InstructionBase* i) { return dynamic_cast<CharacterInstructionLaunchEscapePod*>(i) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        controller->SetShouldEvacuate(true);
        bool reached = false;
        for (int frame = 0; frame < 30 * 30 && !reached; ++frame) {
            runtime.Step(kFrame);
            reached = c.reached(crew->GetInstructionRunner()->GetCurrentInstruction());
        }
        ASSERT_TRUE(reached);
        EXPECT_NE(controller->GetCurrentStation(), post) << "it left its post";
        controller->SetShouldEvacuate(false);
        bool back = false;
        for (int frame = 0; frame < 30 * 30 && !back; ++frame) {
            runtime.Step(kFrame);
            back = controller->GetCurrentStationFullySeated() == post;
        }
        EXPECT_TRUE(back) << "it sat down at its post again";
    }
}

}  // namespace
