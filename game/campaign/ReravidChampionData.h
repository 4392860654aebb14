// An enemy champion that can appear in the campaign's missions: its names and speech, the ships
// it flies, from which research it appears and what defeating it pays. Known to saves and news by
// its unique identifier.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/ComparableAsset.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine

class ReravidChampionData : public ComparableAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    const std::string& GetName() const { return m_championName; }
    const std::string& GetDescription() const { return m_championDescription; }
    const std::string& GetUniqueIdentifier() const { return m_uniqueIdentifier; }
    int32_t GetResearchRequired() const { return m_researchRequiredToAppear; }
    int32_t GetRewardCredits() const { return m_rewardCredits; }
    int32_t GetRewardResearch() const { return m_rewardResearch; }
    engine::Texture* GetCharacterIcon() const { return m_characterIcon; }
    engine::Texture* GetCharacterIconTV() const { return m_characterIconTV; }
    const std::string& GetJabberEvent() const { return m_jabberEvent; }
    const std::string& GetAppearSpeechInitial() const { return m_appearSpeechInitial; }
    const std::string& GetAppearSpeechSubsequent() const { return m_appearSpeechSubsequent; }
    const std::string& GetDeathSpeech() const { return m_deathSpeech; }
    const std::string& GetRetreatSpeech() const { return m_retreatSpeech; }
    const std::vector<std::string>& GetTauntSpeeches() const { return m_tauntSpeech; }
    // Content path of the champion's ship for missions, loaded when a mission sends it.
    const std::string& GetInMissionTemplateSoftReference() const { return m_inGameTemplateSoftReference; }
    engine::Template* GetInMissionTemplateLite() const { return m_inGameTemplateLite; }
    // Logs that the addressed reference is preferred, and still answers the model.
    engine::Template* GetHologramTemplate() const;

    // One taunt drawn from the shared random source; empty without taunts.
    std::string GetRandomTauntSpeech() const;
    // Fills the speech keys from the champion's key stem and number, as the texts are named:
    // "champion_<prefix>0<index>_greeting", "_subsequent", "_defeat", "_runaway", "_taunt_01".."05".
    void SetSpeech(const std::string& prefix, int32_t index);

private:
    std::string m_championName;
    std::string m_championDescription;
    std::string m_uniqueIdentifier;
    std::string m_inGameTemplateSoftReference;
    engine::Template* m_inGameTemplateLite = nullptr;
    engine::Template* m_hologramTemplate = nullptr;
    int32_t m_researchRequiredToAppear = 0;
    std::string m_appearSpeechInitial;
    std::string m_appearSpeechSubsequent;
    std::string m_deathSpeech;
    std::string m_retreatSpeech;
    std::vector<std::string> m_tauntSpeech;
    engine::Texture* m_characterIcon = nullptr;
    engine::Texture* m_characterIconTV = nullptr;
    std::string m_jabberEvent;
    int32_t m_rewardCredits = 0;
    int32_t m_rewardResearch = 0;
};
