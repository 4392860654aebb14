// An escape pod's marker is labelled with the surname of the crew member in the pod; left empty,
// the pod keeps its label.
#include "game/control/tagging/EscapePodTagMarker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

TEST(EscapePodTagMarker, ThePodIsLabelledWithItsOccupantsSurnameAndKeepsTheLabelWhenEmpty) {
    // The record outlives the world, whose objects read it as they go.
    CrewMemberData data;
    data.SetName("Ada", "Okafor");
    station_test::World world;
    ShipInteriorTestServices services;
    EscapePodStation* pod = world.Make<EscapePodStation>("Pod");
    auto* item = pod->GetGameObject().AddComponent<TaggableItem>();
    engine::GameObject* markerObject = world.runtime.CreateGameObject("Marker", world.scene);
    auto* marker = markerObject->AddComponent<TaggableUIMarker>();
    markerObject->AddComponent<EscapePodTagMarker>();
    item->m_tagMarker = markerObject;
    marker->SetUp(&pod->GetTransform(), item);

    world.runtime.StepFrames(1, 0.25);
    EXPECT_EQ(item->GetText(), nullptr) << "an empty pod has no label of its own";

    auto* evacuee = world.Make<CharacterAvatar>("Evacuee");
    evacuee->m_memberData = &data;
    pod->SetImmediateInStation(evacuee);
    world.runtime.StepFrames(1, 0.25);
    ASSERT_NE(item->GetText(), nullptr);
    EXPECT_EQ(item->GetText()->GetString(), u"Okafor");

    pod->StartLeavingStation(evacuee);
    pod->FinishLeavingStation(evacuee);
    world.runtime.StepFrames(1, 0.25);
    ASSERT_EQ(pod->GetOccupiedBy(), nullptr);
    ASSERT_NE(item->GetText(), nullptr);
    EXPECT_EQ(item->GetText()->GetString(), u"Okafor");
}

}  // namespace
