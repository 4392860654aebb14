// The end of a won campaign: under the letterbox and the credits music, one card per memorable
// first completion (a listed ending or a champion defeated), each with its title, the picture of
// the ship and crew that won it, the ship's name and the crew's panels, the win cameras taken in
// turn; then the credits screen. A held Start skips the cards after the one showing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class BattleStationCrewPanel;
class CreditsSkip;
class FirstCompletionDetails;
class SaveData;
class TextSetter;
class UIScreen;

class EndGameSequenceShowVictories : public engine::Component {
public:
    // Stands in for the name of a champion the campaign no longer knows.
    static constexpr const char* c_unknownChampionNameKey = "endgame_champion_unknown";
    static constexpr float c_setUpSeconds = 0.5f;
    static constexpr float c_hideSeconds = 0.5f;
    static constexpr int c_pictureSize = 512;

    EndGameSequenceShowVictories();
    ~EndGameSequenceShowVictories() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The completions of that save to show, in its order: champion defeats and listed endings.
    std::vector<const FirstCompletionDetails*> CollectCompletions(const SaveData& save) const;
    // The card's title for that completion.
    std::string TitleFor(const FirstCompletionDetails& completion) const;

    int GetCardsShown() const { return m_cardsShown; }
    int GetCameraIndex() const { return m_cameraIndex; }
    bool IsRunning() const { return m_running; }
    const std::vector<const FirstCompletionDetails*>& GetCompletionsToShow() const { return m_completionsToShow; }

    std::vector<std::string> m_missionEndingsToShow;
    std::vector<std::string> m_missionEndingTitles;
    std::string m_championEndTitle;
    engine::Handle<TextSetter> m_titleTextSetter;
    engine::Handle<TextSetter> m_shipNameTextSetter;
    engine::Handle<engine::Renderer> m_renderer;
    float m_timePerCompletion = 4.0f;
    engine::Handle<engine::GameObject> m_showHierarchy;
    std::vector<engine::Handle<BattleStationCrewPanel>> m_crewDetails;
    engine::Handle<UIScreen> m_creditsScreen;
    std::vector<engine::Handle<engine::GameObject>> m_WinSequenceCameras;
    engine::Handle<engine::GameObject> m_letterbox;
    engine::Handle<CreditsSkip> m_creditsSkip;

private:
    engine::Routine Run();
    void ShowCard(const FirstCompletionDetails& completion);
    void SetCamera(int index, bool active);
    void ReleasePicture(bool permanently);
    bool SkipTriggered() const;

    std::vector<const FirstCompletionDetails*> m_completionsToShow;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_activeTexture;
    // The token the photo of the card showing is pooled under.
    std::unique_ptr<OstervaineCommon::TextureOwner> m_pictureToken;
    int m_cameraIndex = 0;
    int m_cardsShown = 0;
    bool m_running = false;
};
