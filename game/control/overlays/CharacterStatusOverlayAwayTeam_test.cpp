// Status overlays on an away level: the away kind's fog part follows the room the member stands
// in, and an ordinary overlay hides over a character in a room under its fog, in away mode only.
#include "game/control/overlays/CharacterStatusOverlayAwayTeam.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

using Fog = MissionAwayTeamServices::RoomFog;

// Stands in for the mission's away-team services with two plain fields, so that a test can change
// the mode and the fog between ticks. It gives the same fog for whichever character is asked
// about.
class FakeAwayTeam : public MissionAwayTeamServices {
public:
    bool IsAwayTeamMode() const override { return away; }
    std::optional<RoomFog> GetRoomFog(const CharacterAvatar&) const override { return fog; }
    bool away = true;
    std::optional<RoomFog> fog;
};

class AwayStatusOverlays : public ::testing::Test {
protected:
    // The services are provided before the overlays are made, since both kinds ask for them when
    // they tick. The hub must allow interface overlays, or the ordinary overlay would stay hidden
    // in each case and the fog would make no difference.
    AwayStatusOverlays() {
        MissionAwayTeamServices::Provide(&services);
        world.runtime.CreateGameObject("Hub", world.scene)
            ->AddComponent<ContextControl>()
            ->SetShouldShowUIOverlays(true);
        member = world.Make("Member", {}, OnBoardTarget::TargetTeam::PlayerTeam).avatar;
        engine::GameObject* awayObject = world.runtime.CreateGameObject("AwayOverlay", world.scene);
        awayOverlay = awayObject->AddComponent<CharacterStatusOverlayAwayTeam>();
        fogPart = world.runtime.CreateGameObject("FogPart", world.scene, awayObject)->AddComponent<SetActiveWrapper>();
        awayOverlay->m_fogOfWarHide = fogPart;
        crewOverlay =
            world.runtime.CreateGameObject("CrewOverlay", world.scene)->AddComponent<CharacterStatusOverlay>();
        // Start has to run before SetUp here: only then does the Hide inside SetUp take effect, so
        // both overlays begin hidden and the first ticks have to show them.
        world.runtime.Step(0.0);  // both overlays start
        awayOverlay->SetUp(member);
        crewOverlay->SetUp(member);
    }
    ~AwayStatusOverlays() override { MissionAwayTeamServices::Withdraw(&services); }

    // Declared before the world and so destroyed after it; the destructor's body has already
    // withdrawn it by then.
    FakeAwayTeam services;
    onboard_test::OnBoardCombatTestWorld world;
    CharacterAvatar* member = nullptr;
    CharacterStatusOverlayAwayTeam* awayOverlay = nullptr;
    SetActiveWrapper* fogPart = nullptr;
    CharacterStatusOverlay* crewOverlay = nullptr;
};

TEST_F(AwayStatusOverlays, TheFogPartShowsOnlyInAClearRoomAndTheOrdinaryOverlayHidesUnderShowingFog) {
    struct Case {
        const char* what;
        bool away;
        std::optional<Fog> fog;
        bool fogPartShown;
        bool ordinaryShown;
    };
    // The fog values are showing, then active. The third case tells them apart: with showing true
    // and active false the away part already appears, while the ordinary overlay still waits for
    // the fog to be gone.
    const Case cases[] = {
        {"in no room", true, std::nullopt, false, true},
        {"in a room whose fog is wanted and shows", true, Fog{true, true}, false, false},
        {"in a room just cleared, its fog still drawn last frame", true, Fog{true, false}, true, false},
        {"in a clear room", true, Fog{false, false}, true, true},
        {"aboard the ship, whatever a room says", false, Fog{true, true}, false, true},
    };
    // The overlays are kept from case to case, so the order also tests the changes: the ordinary
    // one goes from shown to hidden and back to shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.away = c.away;
        services.fog = c.fog;
        awayOverlay->Tick();
        crewOverlay->Tick();
        EXPECT_TRUE(awayOverlay->IsShowing()) << "the away kind keeps its bars up";
        EXPECT_EQ(fogPart->IsActive(), c.fogPartShown);
        EXPECT_EQ(crewOverlay->IsShowing(), c.ordinaryShown);
    }
}

}  // namespace
