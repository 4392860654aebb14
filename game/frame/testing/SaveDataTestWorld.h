// Test support for the campaign record: a runtime with a current game state whose main mode asks
// for a captain and an engineer (a medic too for the large crew), crew services that know those
// roles, and crew members made from their saved form.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace save_test {

// Sets up a campaign whose roles can be reached in two ways: by full name through RoleServices,
// and by short name through TestFields, which fills the mode's requirement lists. Write and Read
// turn records into save text and back, and Member uses Read, so a crew member is filled just as
// from a save. CampaignWorld owns the roles and the mode, while the services and the fields hold
// plain pointers to the roles, so none of these may be used after the world has gone.
class Role : public CrewRoleTypeDataBase {
public:
    explicit Role(const std::string& name) { SetName(name); }
    std::string GetIdentifierName() const override { return GetName(); }
    // Adds nothing; CampaignWorld makes its roles known itself through RoleServices::roles.
    void AddToCatalogue() override {}
};

// Crew services that know the world's roles, at 100 XP a level.
class RoleServices : public crew_test::TestCrewServices {
public:
    std::map<std::string, CrewRoleTypeDataBase*> roles;
    CrewRoleTypeDataBase* GetCrewRole(const std::string& identifier) override {
        // Looks up with find because operator[] would insert a null entry for an unknown
        // identifier.
        auto it = roles.find(identifier);
        return it == roles.end() ? nullptr : it->second;
    }
};

template <class Record>
std::string Write(Record& record) {
    return JsonSaveWriter::Write(record);
}

template <class Record>
void Read(Record& record, const std::string& text) {
    JsonSaveReader reader(text);
    reader.ReadRecord(record);
}

inline std::unique_ptr<CrewMemberData> Member(const std::string& first, const std::string& role, int rarity = 0,
                                              int xp = 0) {
    auto member = std::make_unique<CrewMemberData>();
    // Building the text through the JSON library escapes it, so a first name containing quotes
    // still gives a valid document.
    nlohmann::json json = {{"m_firstName", first},
                           {"m_secondName", "Tester"},
                           {"m_primaryRole", {{"m_roleType", role}, {"m_xpPoints", xp}}},
                           {"m_rarity", rarity}};
    Read(*member, json.dump());
    return member;
}

struct CampaignWorld {
    explicit CampaignWorld(const std::string& modeName = "GameMode_MainCampaign") {
        engine::GameObject* object = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"));
        services = object->AddComponent<RoleServices>();
        object->AddComponent<crew_test::KeyEchoText>();
        state = object->AddComponent<CurrentGameState>();
        // The keys are the full names, such as CrewRole_Captain; the short name captain means
        // nothing to the services.
        for (Role* role : {&captain, &engineer, &medic}) services->roles[role->GetName()] = role;
        // Must come before Apply, which resolves the strings in the lists through these names and
        // reports an unknown one as a problem.
        fields.Name("captain", &captain).Name("engineer", &engineer).Name("medic", &medic);
        mode = std::make_unique<GameMode>();
        mode->SetName(modeName);
        // Apply answers an empty text when the fields read cleanly. A problem fails the running
        // test, but the constructor still carries on to its end.
        EXPECT_EQ(fields.Apply(*mode, {{"m_roleRequirements", {"captain", "engineer"}},
                                       {"m_roleRequirementsLarge", {"captain", "engineer", "medic"}}}),
                  "");
        // Passes a plain pointer; the unique_ptr in this world remains the owner. The mode already
        // bears the name that SetGameMode is given next.
        state->AddGameMode(mode.get());
        state->SetGameMode(modeName);
    }

    engine::Runtime runtime;
    Role captain{"CrewRole_Captain"};
    Role engineer{"CrewRole_Engineer"};
    Role medic{"CrewRole_Medical"};
    RoleServices* services = nullptr;
    CurrentGameState* state = nullptr;
    TestFields fields;
    std::unique_ptr<GameMode> mode;
};

}  // namespace save_test
