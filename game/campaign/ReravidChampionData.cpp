/*
 * Holds one champion's content record: the field visitor fills it by name, and the header's
 * getters hand the values out. Speech is kept as text keys, which either come from the content or
 * are built together by SetSpeech from one stem. Nothing here checks that a key has a text.
 */
#include "game/campaign/ReravidChampionData.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Texture.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(ReravidChampionData);

// The quoted names are the keys in the content data, so renaming one breaks the link to existing
// assets.
void ReravidChampionData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_championName", m_championName);
    engine::Field(v, "m_championDescription", m_championDescription);
    engine::Field(v, "m_uniqueIdentifier", m_uniqueIdentifier);
    engine::Field(v, "m_inGameTemplateSoftReference", m_inGameTemplateSoftReference);
    engine::Field(v, "m_inGameTemplateLite", m_inGameTemplateLite);
    engine::Field(v, "m_hologramTemplate", m_hologramTemplate);
    engine::Field(v, "m_researchRequiredToAppear", m_researchRequiredToAppear);
    engine::Field(v, "m_appearSpeechInitial", m_appearSpeechInitial);
    engine::Field(v, "m_appearSpeechSubsequent", m_appearSpeechSubsequent);
    engine::Field(v, "m_deathSpeech", m_deathSpeech);
    engine::Field(v, "m_retreatSpeech", m_retreatSpeech);
    engine::Field(v, "m_tauntSpeech", m_tauntSpeech);
    engine::Field(v, "m_characterIcon", m_characterIcon);
    engine::Field(v, "m_characterIconTV", m_characterIconTV);
    engine::Field(v, "m_jabberEvent", m_jabberEvent);
    engine::Field(v, "m_rewardCredits", m_rewardCredits);
    engine::Field(v, "m_rewardResearch", m_rewardResearch);
}

engine::Template* ReravidChampionData::GetHologramTemplate() const {
    DebugLogWrapper::LogError("ReravidChampionData.GetHologramTemplate: use the addressed reference instead (" +
                              m_uniqueIdentifier + ")");
    return m_hologramTemplate;
}

std::string ReravidChampionData::GetRandomTauntSpeech() const {
    // Returning before the draw also leaves the shared random sequence where it was, so a champion
    // without taunts does not shift later draws.
    if (m_tauntSpeech.empty()) return {};
    const int32_t count = static_cast<int32_t>(m_tauntSpeech.size());
    return m_tauntSpeech[static_cast<size_t>(engine::SharedRandom::Range(0, count))];
}

void ReravidChampionData::SetSpeech(const std::string& prefix, int32_t index) {
    // The zero is fixed text, not padding: prefix "ab" and index 3 give the stem "champion_ab03",
    // and the first taunt becomes "champion_ab03_taunt_01".
    const std::string stem = "champion_" + prefix + "0" + std::to_string(index);
    m_appearSpeechInitial = stem + "_greeting";
    m_appearSpeechSubsequent = stem + "_subsequent";
    m_deathSpeech = stem + "_defeat";
    m_retreatSpeech = stem + "_runaway";
    // Without the clear, a second call would leave ten taunts, the old five among them.
    m_tauntSpeech.clear();
    for (int k = 1; k <= 5; ++k) m_tauntSpeech.push_back(stem + "_taunt_0" + std::to_string(k));
}
