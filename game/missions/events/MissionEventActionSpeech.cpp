/*
 * Puts spoken lines on screen when a mission event fires. All actions but the friendly ship's pass
 * text keys through Speak, which looks up the text, builds a request and registers it with the
 * TopBarInfoQueue; the friendly ship is handed its lines directly. All lines of an action are
 * handed over at once, and the delay given with each one is what spaces them out. The commander's
 * speaker and voice come from the queue, so they are fetched at the moment of the event.
 */
#include "game/missions/events/MissionEventActionSpeech.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/screens/TopBarRequest.h"

VX_REGISTER_COMPONENT(MissionEventActionSpeech);
VX_REGISTER_COMPONENT(MissionEventActionSpeechCommander);
VX_REGISTER_COMPONENT(MissionEventActionSpeechCommanderMothership);
VX_REGISTER_COMPONENT(MissionEventActionSpeechConversation);
VX_REGISTER_COMPONENT(MissionEventActionSpeechFriendlyShip);

namespace {

// Turns a text key into displayable text. Without a catalogue the Missing text stands in, and the
// line goes ahead.
ProcessedStringPtr Named(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}

// One line of external speech on the top bar; `expiry` above 0 replaces the standard 10 s.
void Speak(const std::string& key, TopBarSpeaker* speaker, const std::string& voice, float preShow, bool cutscene,
           float expiry = 0.0f) {
    JabberSpeechSetting setting;
    // Without a Jabberer the default-constructed setting is used and the line still goes out.
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    TopBarRequestPtr request =
        TopBarRequest::Speech(Named(key), speaker, "SPEECH_SHIP_EXTERNAL_START", voice, "SPEECH_SHIP_EXTERNAL_STOP",
                              setting, false, false, preShow, cutscene);
    // Set before registering, so the queue receives the request with its final expiry.
    if (expiry > 0.0f) request->m_expiryTime = expiry;
    if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance()) queue->RegisterRequest(request);
}

// Line i waits initialDelay + between * i: with 2 s and 5 s, three lines get 2, 7 and 12 s. A
// missing queue leaves the speaker null and the voice empty, but then Speak registers nothing
// either.
void SpeakAsCommander(const std::vector<std::string>& keys, float initialDelay, float between, bool cutscene) {
    const TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    TopBarSpeaker* commander = queue ? queue->GetCommandSpeaker() : nullptr;
    const std::string voice = queue ? queue->GetCommandJabberText() : std::string();
    for (size_t i = 0; i < keys.size(); ++i)
        Speak(keys[i], commander, voice, initialDelay + between * static_cast<float>(i), cutscene);
}

// Looks only for an empty list and empty keys; a key that the catalogue does not know passes.
void CheckKeys(const std::vector<std::string>& keys, const char* field, std::vector<std::string>& problems) {
    if (keys.empty()) problems.push_back(std::string(field) + ": is empty");
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].empty()) problems.push_back(std::string(field) + "[" + std::to_string(i) + "]: names no text");
}

}  // namespace

void MissionEventActionSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextForSpeech", m_namedTextForSpeech);
    engine::Field(v, "m_speaker", m_speaker);
    engine::Field(v, "m_jabberMain", m_jabberMain);
    engine::Field(v, "m_delay", m_delay);
}

// The spacing is fixed by c_lineSpacing, and m_delay shifts the whole set, so the first line waits
// for m_delay alone.
void MissionEventActionSpeech::PerformAction() {
    for (size_t i = 0; i < m_namedTextForSpeech.size(); ++i)
        Speak(m_namedTextForSpeech[i], m_speaker.Get(), m_jabberMain, static_cast<float>(i) * c_lineSpacing + m_delay,
              false);
}

void MissionEventActionSpeech::CheckContent(std::vector<std::string>& problems) const {
    CheckKeys(m_namedTextForSpeech, "m_namedTextForSpeech", problems);
    if (!m_speaker) problems.push_back("m_speaker: names no speaker");
}

void MissionEventActionSpeechCommander::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextForSpeech", m_namedTextForSpeech);
    engine::Field(v, "m_initialDelay", m_initialDelay);
    engine::Field(v, "m_delayBetweenLines", m_delayBetweenLines);
}

// Here content chooses the gap between lines. The last argument is the cutscene flag, which stays
// off for this action.
void MissionEventActionSpeechCommander::PerformAction() {
    SpeakAsCommander(m_namedTextForSpeech, m_initialDelay, m_delayBetweenLines, false);
}

void MissionEventActionSpeechCommander::CheckContent(std::vector<std::string>& problems) const {
    CheckKeys(m_namedTextForSpeech, "m_namedTextForSpeech", problems);
}

void MissionEventActionSpeechCommanderMothership::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextForSpeechNoFighterBay", m_namedTextForSpeechNoFighterBay);
    engine::Field(v, "m_namedTextForSpeechFighterBay", m_namedTextForSpeechFighterBay);
    engine::Field(v, "m_initialDelay", m_initialDelay);
    engine::Field(v, "m_delayBetweenLines", m_delayBetweenLines);
}

void MissionEventActionSpeechCommanderMothership::PerformAction() {
    SpeakAsCommander(m_namedTextForSpeechFighterBay, m_initialDelay, m_delayBetweenLines, true);
}

void MissionEventActionSpeechCommanderMothership::CheckContent(std::vector<std::string>& problems) const {
    CheckKeys(m_namedTextForSpeechFighterBay, "m_namedTextForSpeechFighterBay", problems);
}

void MissionEventActionSpeechConversation::Speech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_speaker", m_speaker);
    engine::Field(v, "m_overrideSpeakerAsCommander", m_overrideSpeakerAsCommander);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_displayDuration", m_displayDuration);
}

void MissionEventActionSpeechConversation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_initialDelay", m_initialDelay);
    engine::Field(v, "m_speeches", m_speeches);
}

// The delay is a running sum of the durations before the line: an initial delay of 2 with
// durations 4, 3 and 5 gives 2, 6 and 9. Each duration also becomes its line's expiry. A duration
// of 0 keeps the standard expiry and adds nothing to the next line's delay.
void MissionEventActionSpeechConversation::PerformAction() {
    const TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    float preShow = m_initialDelay;
    for (const Speech& line : m_speeches) {
        TopBarSpeaker* speaker = line.m_speaker.Get();
        std::string voice = speaker ? speaker->GetJabberSound() : std::string();
        // The override wins even when the line names a speaker of its own, and it replaces speaker
        // and voice together so the two stay matched.
        if (line.m_overrideSpeakerAsCommander) {
            speaker = queue ? queue->GetCommandSpeaker() : nullptr;
            voice = queue ? queue->GetCommandJabberText() : std::string();
        }
        Speak(line.m_namedText, speaker, voice, preShow, true, line.m_displayDuration);
        preShow += line.m_displayDuration;
    }
}

void MissionEventActionSpeechConversation::CheckContent(std::vector<std::string>& problems) const {
    if (m_speeches.empty()) problems.push_back("m_speeches: is empty");
    for (size_t i = 0; i < m_speeches.size(); ++i) {
        const std::string field = "m_speeches[" + std::to_string(i) + "]";
        if (m_speeches[i].m_namedText.empty()) problems.push_back(field + ".m_namedText: names no text");
        // A speaker is required only when the commander does not take the line.
        if (!m_speeches[i].m_speaker && !m_speeches[i].m_overrideSpeakerAsCommander)
            problems.push_back(field + ".m_speaker: names no speaker");
    }
}

void MissionEventActionSpeechFriendlyShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextForSpeech", m_namedTextForSpeech);
    engine::Field(v, "m_speaker", m_speaker);
    engine::Field(v, "m_delay", m_delay);
}

// The ship is given its own lines to speak, so a ship that is gone means silence, and no top bar
// request is built here. Lines are spaced by the same c_lineSpacing as in
// MissionEventActionSpeech, and each is passed the common speech show time.
void MissionEventActionSpeechFriendlyShip::PerformAction() {
    FriendlyShipSpeech* ship = m_speaker.Get();
    if (!ship) return;
    for (size_t i = 0; i < m_namedTextForSpeech.size(); ++i)
        ship->DoSpeech(Named(m_namedTextForSpeech[i]),
                       static_cast<float>(i) * MissionEventActionSpeech::c_lineSpacing + m_delay,
                       TopBarRequest::c_speechShowTime);
}

void MissionEventActionSpeechFriendlyShip::CheckContent(std::vector<std::string>& problems) const {
    CheckKeys(m_namedTextForSpeech, "m_namedTextForSpeech", problems);
    if (!m_speaker) problems.push_back("m_speaker: names no friendly ship");
}
