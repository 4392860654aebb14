// The crew's speech queue. Any part asks for a line (a template of StaticSpeechSets and the crew
// member to say it); the queue lets at most m_maxSpeakingAtOnce crew members speak at once (a
// speech line in the top bar counts as one), serves lower priority values first, drops requests
// that waited longer than their expiry in game time, and releases a speaker once its line has been
// visible for 5 s of real time (frozen while paused). It shows nothing itself: the crew panels ask
// GetCurrentSpeechFor each frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/speech/SpeechRequestTemplate.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/ProcessedString.h"

class CrewMemberData;
class SpeechCrewServices;
class TopBarRequestQueue;

class SpeechPrioritiser : public OstervaineCommon::Singleton<SpeechPrioritiser> {
public:
    static constexpr float c_visibleSeconds = 5.0f;

    // One request: waiting in the list, then speaking (also in the speaking map).
    class SpeechRequestActive {
    public:
        // A spare with nothing to say, for the retired list; Reset makes it a request.
        SpeechRequestActive() = default;
        // Draws the variant and processes its text: with `useText` as substitutions when given,
        // else with useName's first and second names, else without substitutions.
        SpeechRequestActive(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                            CharacterAvatar* useName, bool isYelp, const std::vector<ProcessedStringPtr>* useText,
                            SpeechCrewServices* crew);
        // Makes this request over as a new one, writing every field; the strings keep their buffers.
        void Reset(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker, CharacterAvatar* useName,
                   bool isYelp, const std::vector<ProcessedStringPtr>* useText, SpeechCrewServices* crew);

        bool IsEquivalent(const SpeechRequestTemplate& speechTemplate, const CrewMemberData* crewman) const;
        bool IsUserCapableOfSpeech(SpeechCrewServices* crew) const;
        // Real time: frame time over the time scale; nothing while paused.
        void UpdateVisible();
        bool IsExpired() const { return m_expiryTimer < 0.0f && !m_manualExpiry; }
        bool IsVisibleExpired() const { return m_visibilityTimer < 0.0f; }
        void Expire();
        static constexpr size_t c_textCapacity = 160;  // longer than the lines' usual texts

        CrewMemberData* GetCrewMemberData() const { return m_crewman; }
        CharacterAvatar* GetSpeaker() const { return m_CharacterAvatar.Get(); }
        int GetImportance() const { return m_priority; }
        const ProcessedStringPtr& GetText() const { return m_stringToDisplay; }
        const std::string& GetLanguageString() const { return m_languageString; }
        bool IsYelp() const { return m_isYelp; }

        ProcessedStringPtr m_stringToDisplay;
        // The request's own text, which a line with substitutions is written into while nobody
        // else (a crew panel showing it) holds it; one still held is left to its holder.
        ProcessedStringPtr m_ownText;
        int m_priority = 1;
        float m_expiryTimer = 0.0f;
        bool m_manualExpiry = false;
        float m_visibilityTimer = c_visibleSeconds;
        engine::Handle<CharacterAvatar> m_CharacterAvatar;
        CrewMemberData* m_crewman = nullptr;
        std::string m_languageString;
        bool m_isYelp = false;
    };
    using SpeechRequestPtr = std::shared_ptr<SpeechRequestActive>;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Null without a speaker, for anyone but the mission's player crew, or when an equivalent
    // request is already waiting or speaking.
    SpeechRequestPtr RequestNewSpeech(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                      CharacterAvatar* insertName, bool isYelp,
                                      const std::vector<ProcessedStringPtr>* insertText);
    SpeechRequestPtr RequestNewSpeech(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker);
    SpeechRequestPtr RequestNewSpeech(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                      CharacterAvatar* insertName);
    SpeechRequestPtr RequestNewSpeech(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                      const std::vector<ProcessedStringPtr>& insertText);
    SpeechRequestPtr RequestNewSpeechYelp(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker);

    // The line that crew member says now, or null.
    SpeechRequestPtr GetCurrentSpeechFor(const CrewMemberData* crewman) const;

    const std::vector<SpeechRequestPtr>& GetCurrentSpeechRequests() const { return m_currentSpeechRequests; }

    int m_maxSpeakingAtOnce = 2;

private:
    void Release(SpeechCrewServices* crew, const CrewMemberData* crewman);
    // A request nobody holds any more, made over, or a new one.
    SpeechRequestPtr MakeRequest(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                 CharacterAvatar* insertName, bool isYelp,
                                 const std::vector<ProcessedStringPtr>* insertText, SpeechCrewServices* crew);

    // The crew services and the top bar (m_topBarQueue) are the scene's own, looked up each frame
    // so neither can be held past its life.
    std::vector<SpeechRequestPtr> m_currentSpeechRequests;
    // Who speaks now, in the order they started: a handful at most, kept in reserved storage.
    struct ActiveSpeech {
        const CrewMemberData* m_crewman;
        SpeechRequestPtr m_request;
    };
    std::vector<ActiveSpeech> m_currentlyActiveSpeech;
    std::vector<ActiveSpeech>::const_iterator FindActiveSpeech(const CrewMemberData* crewman) const;
    // Requests that left the list, kept for reuse: crewmen yelp all through a fight. One is made
    // over only once this list is its last holder (callers and panels may keep a line a while).
    // Room for a whole crew's lines waiting at once, so a long fight makes no new ones.
    std::vector<SpeechRequestPtr> m_retiredRequests;
    static constexpr size_t c_maxRetiredRequests = 64;
    static constexpr size_t c_sparesAtStart = 32;  // a whole crew's lines waiting at once
    static constexpr size_t c_keyCapacity = 64;    // longer than any line's text key
    static constexpr size_t c_usualSpeakers = 8;
};
