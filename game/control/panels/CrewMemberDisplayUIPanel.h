// A crew member's card in the crew list: number, surname, portrait, roles and levels, the stacked
// health, oxygen and radiation bars, hazard indicators, the station manned or the item carried, the
// progress of the action under way, incapacitation and death, and the member's speech bubble with
// its gibberish voice. Tapping the card selects or deselects the member. Every look is switched
// through a SetActiveWrapper, so the card touches the scene only when something changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/frame/content/TexturePool.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Renderer;
class Sprite;
}  // namespace engine
class CharacterAvatar;
class CharacterHealthState;
class CrewMemberRoleDisplay;
class IProgressBar;
class MultiFontTextMesh;
class RadialFillSprite;
class SetActiveWrapper;
class TextSetter;
class UISelectable;

class CrewMemberDisplayUIPanel : public engine::Component {
public:
    static constexpr const char* c_speechStartEvent = "SPEECH_SHIP_INTERNAL_START";
    static constexpr const char* c_speechEndEvent = "SPEECH_SHIP_INTERNAL_END";
    // A bubble left showing without a line hides after this long.
    static constexpr float c_safeSpeechDisableTime = 5.0f;
    // The radiation indicator shows this long after the last radiation damage.
    static constexpr float c_radiationIndicatorTime = 0.25f;

    // The three stacked bars, each a fraction of the starting health.
    struct Bars {
        float health = 0.0f;
        float oxygen = 0.0f;
        float radiation = 0.0f;
    };
    // Effective health, starting health, oxygen and radiation damage; all 0 unless `normal`.
    static Bars ComputeBars(bool normal, float health, float maxHealth, float oxygenDamage, float radiationDamage);

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // Binds the card to its crew member; `number` is the member's place in the save's crew list.
    void Setup(int number, CharacterAvatar* character);
    // The select button's click: toggles the member as the hub's selection.
    void SelectCharacter();
    UISelectable* GetSelectButton() const;
    CharacterAvatar* GetCharacter() const { return m_relatedCharacter.Get(); }
    int GetNumber() const { return m_number; }
    // The member is in danger (down, dead, or loose in space without a suit) as the last tick saw.
    bool IsInDanger() const { return m_inDanger; }

    const SpeechPrioritiser::SpeechRequestPtr& GetShownSpeech() const { return m_currentlyShowingSpeechReq; }

    engine::Handle<IProgressBar> m_healthBar;
    engine::Handle<IProgressBar> m_oxygenBar;
    engine::Handle<IProgressBar> m_radiationBar;
    engine::Handle<engine::GameObject> m_selectedHighlight;
    engine::Handle<UISelectable> m_selectButton;
    std::vector<engine::Handle<engine::Sprite>> m_currentStationIcons;
    engine::Handle<engine::GameObject> m_speechHierarchy;
    engine::Handle<MultiFontTextMesh> m_speechTextMesh;
    engine::Handle<MultiFontTextMesh> m_numberTextMesh;
    engine::Handle<MultiFontTextMesh> m_nameTextMesh;
    engine::Handle<engine::Renderer> m_portraitRenderer;
    engine::Handle<engine::Renderer> m_portraitRendererDead;
    engine::Handle<CrewMemberRoleDisplay> m_roleDisplay;
    engine::Handle<RadialFillSprite> m_progressSprite;
    engine::Handle<engine::GameObject> m_incapacitatedCountdown;
    engine::Handle<TextSetter> m_incapacitatedCountdownNumberText;
    engine::Handle<engine::GameObject> m_deadDisplay;
    engine::Handle<SetActiveWrapper> m_radiationDamageActive;
    engine::Handle<SetActiveWrapper> m_oxygenDamageActive;
    engine::Handle<SetActiveWrapper> m_looseInSpaceActive;
    engine::Handle<SetActiveWrapper> m_oxygenDamageTimerActive;
    engine::Handle<TextSetter> m_oxygenTimer;
    engine::Handle<SetActiveWrapper> m_actionProgress;
    std::vector<engine::Handle<engine::Sprite>> m_actionProgressIcons;
    engine::Handle<SetActiveWrapper> m_selectedSetActive;
    engine::Handle<SetActiveWrapper> m_stationIconSetActive;
    engine::Handle<SetActiveWrapper> m_deadDisplaySetActive;
    engine::Handle<SetActiveWrapper> m_incapacitatedSetActive;
    engine::Handle<SetActiveWrapper> m_backgroundDefault;
    engine::Handle<SetActiveWrapper> m_backgroundInDanger;
    std::vector<engine::Handle<SetActiveWrapper>> m_skillIconsSelectable;
    std::vector<engine::Handle<SetActiveWrapper>> m_skillIconsNotSelectable;
    engine::Handle<engine::GameObject> m_rarityRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityUltraRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityLegendaryHierarchy;
    engine::Handle<SetActiveWrapper> m_doubledUpHighlight;
    bool m_shouldShowDoubleHighlight = false;
    // For a crew member whose looks name no voice.
    std::string m_defaultJabberEvent = "SPEECH_CREW_JABBER";
    std::string m_defaultYelpEvent = "SPEECH_CREW_YELP";
    // A bubble drawn in the world rather than on the card stands this far above its member,
    // facing the main camera.
    bool m_speechOverCharacter = false;
    engine::Vector3 m_bubbleOffset{0, 2.5f, 0};

    engine::Handle<CharacterAvatar> m_relatedCharacter;
    float m_safeSpeechDisable = 0.0f;

private:
    void StartVoice(const SpeechPrioritiser::SpeechRequestActive& line, CrewMemberData* crewman);
    void PlaceBubble(const CharacterAvatar& avatar);
    void SetUpPortrait(CrewMemberData* record);
    void WakeHiddenParts();
    void ReleasePortrait();
    void TickBars(const CharacterHealthState* health);
    void TickSpeech(CharacterAvatar& avatar, float deltaTime);
    // Health state looks; answers whether the state puts the member in danger.
    bool TickHealthState(const CharacterHealthState* health);
    void TickStationIcon(CharacterAvatar& avatar, bool normal);

    SpeechPrioritiser::SpeechRequestPtr m_currentlyShowingSpeechReq;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_indexText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_incapCountdown;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_oxygenCountdown{true};
    OstervaineCommon::TexturePool::ActiveTexturePtr m_currentPortraitTexture;
    std::string m_shownStationIcon;
    bool m_isGamepadHovering = false;
    bool m_inDanger = false;
    int m_number = 0;
};
