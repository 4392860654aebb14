// A crew member's panel, so far only its speech bubble: each frame it asks the speech queue which
// line its crew member is saying; a new line shows in the bubble over the crew member and starts
// the gibberish voice (the yelp voice for a yelp), no line hides the bubble. The bubble stands at
// m_bubbleOffset above the crew member and faces the main camera.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/speech/SpeechPrioritiser.h"

class CharacterAvatar;
class MultiFontTextMesh;

class CrewMemberDisplayUIPanel : public engine::Component {
public:
    static constexpr const char* c_speechStartEvent = "SPEECH_SHIP_INTERNAL_START";
    static constexpr const char* c_speechEndEvent = "SPEECH_SHIP_INTERNAL_END";

    void VisitFields(engine::FieldVisitor& v) override;
    // The bubble starts hidden.
    void Start() override;
    void LateUpdate() override;
    // Binds the card to its crew member; `number` is the member's place in the crew list.
    void Setup(int number, CharacterAvatar* character);
    CharacterAvatar* GetCharacter() const { return m_crewAvatar.Get(); }
    int GetNumber() const { return m_number; }

    const SpeechPrioritiser::SpeechRequestPtr& GetShownSpeech() const { return m_shownSpeech; }

    engine::Handle<CharacterAvatar> m_crewAvatar;
    engine::Handle<MultiFontTextMesh> m_speechText;
    // Shown while a line is said.
    engine::Handle<engine::GameObject> m_speechBubble;
    engine::Vector3 m_bubbleOffset{0, 2.5f, 0};
    // For a crew member whose looks name no voice.
    std::string m_defaultJabberEvent = "SPEECH_CREW_JABBER";
    std::string m_defaultYelpEvent = "SPEECH_CREW_YELP";

private:
    void StartVoice(const SpeechPrioritiser::SpeechRequestActive& line, CrewMemberData* crewman);
    void PlaceBubble(const CharacterAvatar& avatar);

    SpeechPrioritiser::SpeechRequestPtr m_shownSpeech;
    int m_number = 0;
};
