// The shipped speech texts and the mission scene's speech set-up, read the way the game reads them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

namespace {

// Gathers the text keys the scene itself refers to, so a key changed there is looked up under its
// new name. The set folds repeats: two fields naming the same text count once.
std::set<std::string> ComputerKeys() {
    std::ifstream file(std::string(VELTRANIX_CONTENT_DIR) + "/scenes/InGameMission.json");
    nlohmann::json scene = nlohmann::json::parse(file);
    std::set<std::string> keys;
    // An object without a "components" entry is read as having an empty list and adds nothing.
    for (const auto& object : scene["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component["type"] == "ShipComputerSpeechHooks") {
                // The names of the hooks' fields don't matter: a field whose value carries
                // m_namedTextStandard adds its key, and the others are passed over.
                for (const auto& [name, value] : component["fields"].items())
                    if (value.contains("m_namedTextStandard")) keys.insert(value["m_namedTextStandard"]);
            } else if (component["type"] == "TopBarSpeakerStandard" && object["name"] == "ShipComputer") {
                keys.insert(component["fields"]["m_nameText"].get<std::string>());
            }
    return keys;
}

TEST(CrewSpeechContent, EveryLineHasItsTextInEveryLanguage) {
    engine::Runtime runtime;
    engine::ContentLibrary library(VELTRANIX_CONTENT_DIR);
    runtime.SetContent(&library);
    auto* chunk = library.Load<ProcessedLanguageData>("languages/SpeechText.json");
    ASSERT_NE(chunk, nullptr);
    std::set<std::string> wanted = ComputerKeys();
    // Guards the loops below: were a component renamed in the scene, ComputerKeys would answer
    // fewer keys and their texts would go unchecked without a failure.
    EXPECT_EQ(wanted.size(), 10u) << "nine computer lines and the speaker's name";
    for (const SpeechRequestTemplate* line : StaticSpeechSets::All())
        for (const std::string& key : line->GetLanguageStrings()) wanted.insert(key);
    // The loop below passes on an empty list, so the number of languages is checked first.
    ASSERT_GE(chunk->GetAllLanguages().size(), 2u);
    for (const auto& language : chunk->GetAllLanguages()) {
        // Built anew for each language, so a key present in one can't hide its absence from
        // another.
        std::set<std::string> have;
        for (const auto& text : language.GetAllStrings()) have.insert(text->GetIdentifier());
        for (const std::string& key : wanted) EXPECT_TRUE(have.count(key)) << language.GetLanguageToken() << " " << key;
    }
}

TEST(CrewSpeechContent, TheTableHoldsEveryKindOfLineWithItsTiming) {
    auto all = StaticSpeechSets::All();
    EXPECT_EQ(all.size(), 82u);
    // A template without keys would slip through the test above, since it adds nothing to the
    // wanted set.
    for (const SpeechRequestTemplate* line : all) EXPECT_FALSE(line->GetLanguageStrings().empty());
    EXPECT_EQ(StaticSpeechSets::OnReactorTakeDamage.GetPriority(), 2500);
    EXPECT_EQ(StaticSpeechSets::FinishedInMedbayWillReturn.GetPriority(), 1000);
    EXPECT_EQ(StaticSpeechSets::FighterSpottedAndroid.GetExpiry(), 10.0f);
    EXPECT_EQ(StaticSpeechSets::CrewmanPain[3].GetLanguageStrings()[0], "speech_crew_jettisoned_no_suit");
    EXPECT_EQ(StaticSpeechSets::SelfDestructInitiated.GetExpiry(), 5.0f);
}

TEST(CrewSpeechContent, ASystemNameFillsTheLinesPlaceholder) {
    SpeechTestWorld w;
    engine::ContentLibrary library(VELTRANIX_CONTENT_DIR);
    w.runtime.SetContent(&library);
    auto* catalogue = w.services->AddComponent<LanguageCatalogue>();
    catalogue->AddLanguageData(library.Load<ProcessedLanguageData>("languages/SpeechText.json"));
    catalogue->SetLanguage("en", nullptr);
    auto* triggers = w.services->AddComponent<CrewMiscSpeechTriggers>();
    auto* engineer = w.AddCrew("Eng", "CrewRole_Medic");
    w.Of(engineer).station = ShipStations::StationType::Engineering;
    w.Run(16.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::SystemUnreliable, nullptr,
                                ProcessedString::Make(u"oxygen system"));
    w.Run(0.1);
    auto line = w.Speaking(engineer);
    // Without a spoken line the test must stop here, because the next check reads through it.
    ASSERT_TRUE(line);
    // The text passed with the trigger, "oxygen system", stands where the placeholder was; the
    // words around it come from the shipped English text.
    EXPECT_EQ(line->GetText()->GetString(), u"The oxygen system is getting unreliable.");
}

}  // namespace
