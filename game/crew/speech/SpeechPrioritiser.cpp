/*
 * Decides which crew members speak, and which line each of them says. RequestNewSpeech adds a
 * request to the waiting list unless the same line is already there for that crew member; Update
 * then ages the list, drops what can't be said, sorts it and moves requests into the active
 * speeches while there is room. A request being said is held by both lists. Requests that leave
 * are retired and refilled by MakeRequest once nobody else holds them.
 */
#include "game/crew/speech/SpeechPrioritiser.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "engine/SmallStableSort.h"

VX_REGISTER_COMPONENT(SpeechPrioritiser);

using SpeechRequestActive = SpeechPrioritiser::SpeechRequestActive;

namespace {
// Without a catalogue the request still gets a text object, so Reset can process the result
// without a null check.
PreProcessedStringPtr TextFor(const std::string& key) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

// The room is reserved up front so that refilling the text later needn't allocate for lines within
// that length.
ProcessedStringPtr NewOwnText() {
    ProcessedStringPtr text = ProcessedString::Make(std::u16string(), 0);
    text->ReserveLength(SpeechRequestActive::c_textCapacity);
    return text;
}
}  // namespace

// Goes through Reset, so a new request and a reused one are filled by the same code.
SpeechRequestActive::SpeechRequestActive(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                         CharacterAvatar* useName, bool isYelp,
                                         const std::vector<ProcessedStringPtr>* useText, SpeechCrewServices* crew) {
    Reset(speechTemplate, speaker, useName, isYelp, useText, crew);
}

// Inserted texts take precedence over a named character, and with neither the line is used as it
// is. m_ownText survives from the previous use so its buffer can serve again.
void SpeechRequestActive::Reset(const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
                                CharacterAvatar* useName, bool isYelp, const std::vector<ProcessedStringPtr>* useText,
                                SpeechCrewServices* crew) {
    m_languageString = speechTemplate.GetLanguageString();
    PreProcessedStringPtr text = TextFor(m_languageString);
    CrewMemberData* named = (useName && crew) ? crew->GetCrewMemberData(useName) : nullptr;
    if (useText) {
        // A text a crew panel still holds is never changed under it: the panel keeps it, and the
        // request takes a new one of its own.
        const long ownHolders = m_stringToDisplay == m_ownText ? 2 : 1;
        // Counts the holders this request accounts for itself: m_ownText alone is 1, or 2 when
        // m_stringToDisplay points to the same text. If a panel holds it as well the count is 3,
        // not 2, and a fresh text is made.
        if (!m_ownText || m_ownText.use_count() != ownHolders) m_ownText = NewOwnText();
        m_stringToDisplay = text->GetProcessedInto(*useText, m_ownText);
    } else if (named) {
        // The order matters to the placeholders: first name, then second name.
        m_stringToDisplay =
            text->GetProcessed({ProcessedString::Make(engine::Utf16::FromUtf8(named->GetFirstName())),
                                ProcessedString::Make(engine::Utf16::FromUtf8(named->GetSecondName()))});
    } else {
        m_stringToDisplay = text->GetProcessed();
    }
    m_priority = speechTemplate.GetPriority();
    m_expiryTimer = speechTemplate.GetExpiry();
    // A negative expiry in the template means no countdown: Update leaves the timer alone and the
    // request waits until Expire() is called or it leaves for another reason.
    m_manualExpiry = m_expiryTimer < 0.0f;
    m_visibilityTimer = c_visibleSeconds;
    m_CharacterAvatar = speaker;
    m_crewman = (speaker && crew) ? crew->GetCrewMemberData(speaker) : nullptr;
    m_isYelp = isYelp;
}

// The same line from another crew member is not equivalent, so two people may have it queued at
// once.
bool SpeechRequestActive::IsEquivalent(const SpeechRequestTemplate& speechTemplate,
                                       const CrewMemberData* crewman) const {
    if (crewman != m_crewman) return false;
    return speechTemplate.GetLanguageString() == m_languageString;
}

// Being incapacitated doesn't silence a speaker; death does, and so does a character that no
// longer exists or a missing crew service.
bool SpeechRequestActive::IsUserCapableOfSpeech(SpeechCrewServices* crew) const {
    CharacterAvatar* speaker = m_CharacterAvatar.Get();
    if (!speaker || !crew) return false;
    return crew->GetHealth(speaker) != SpeechCrewServices::SpeakerHealth::Dead;
}

void SpeechRequestActive::UpdateVisible() {
    double scale = engine::Time::TimeScale();
    if (scale <= 0.0) return;
    m_visibilityTimer -= static_cast<float>(engine::Time::DeltaTime() / scale);
}

// Clearing the manual flag and putting the timer below zero lets the next Update drop a waiting
// request. A line already being said runs on until its visible time is up.
void SpeechRequestActive::Expire() {
    m_manualExpiry = false;
    m_expiryTimer = -1.0f;
}

void SpeechPrioritiser::Awake() {
    QuickFindSingleton(this);
    // Update stops retiring at this number, so its push_back doesn't have to grow the list during
    // play.
    m_retiredRequests.reserve(c_maxRetiredRequests);
    // Made at load: the first time a fight fells the crew would otherwise make them one by one.
    while (m_retiredRequests.size() < c_sparesAtStart) {
        auto spare = std::make_shared<SpeechRequestActive>();
        spare->m_languageString.reserve(c_keyCapacity);
        spare->m_ownText = NewOwnText();
        m_retiredRequests.push_back(std::move(spare));
    }
    m_currentlyActiveSpeech.reserve(c_usualSpeakers);
}

// Compares by pointer. At most one entry can match, because Update starts no second speech for a
// crew member who has one.
std::vector<SpeechPrioritiser::ActiveSpeech>::const_iterator SpeechPrioritiser::FindActiveSpeech(
    const CrewMemberData* crewman) const {
    return std::find_if(m_currentlyActiveSpeech.begin(), m_currentlyActiveSpeech.end(),
                        [crewman](const ActiveSpeech& active) { return active.m_crewman == crewman; });
}

void SpeechPrioritiser::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxSpeakingAtOnce", m_maxSpeakingAtOnce);
}

// Answers null when the speaker isn't player crew, has no record or already has this line listed,
// so callers must expect it. Success only queues the line: the speaking starts in Update.
SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::RequestNewSpeech(
    const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker, CharacterAvatar* insertName, bool isYelp,
    const std::vector<ProcessedStringPtr>* insertText) {
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    if (!speaker || !crew || !crew->IsCrewMember(speaker)) return nullptr;
    CrewMemberData* crewman = crew->GetCrewMemberData(speaker);
    if (!crewman) return nullptr;
    for (const SpeechRequestPtr& request : m_currentSpeechRequests)
        if (request->IsEquivalent(speechTemplate, crewman)) return nullptr;
    SpeechRequestPtr request = MakeRequest(speechTemplate, speaker, insertName, isYelp, insertText, crew);
    m_currentSpeechRequests.push_back(request);
    return request;
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::MakeRequest(const SpeechRequestTemplate& speechTemplate,
                                                                   CharacterAvatar* speaker,
                                                                   CharacterAvatar* insertName, bool isYelp,
                                                                   const std::vector<ProcessedStringPtr>* insertText,
                                                                   SpeechCrewServices* crew) {
    // The latest retired first: its memory is the warmest, and the spares made at load wait last.
    for (auto it = m_retiredRequests.rbegin(); it != m_retiredRequests.rend(); ++it) {
        SpeechRequestPtr& retired = *it;
        // A count of 1 means the retired list is the sole holder. RequestNewSpeech and
        // GetCurrentSpeechFor hand out shared pointers, and resetting a request that a caller
        // still keeps would change the line under it.
        if (retired.use_count() != 1) continue;
        SpeechRequestPtr request = std::move(retired);
        // The last entry fills the gap, which saves shifting the rest. From A, B, C with C still
        // held, B is taken and C moves into its place, leaving A, C.
        retired = std::move(m_retiredRequests.back());
        m_retiredRequests.pop_back();
        request->Reset(speechTemplate, speaker, insertName, isYelp, insertText, crew);
        return request;
    }
    return std::make_shared<SpeechRequestActive>(speechTemplate, speaker, insertName, isYelp, insertText, crew);
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::RequestNewSpeech(const SpeechRequestTemplate& speechTemplate,
                                                                        CharacterAvatar* speaker) {
    return RequestNewSpeech(speechTemplate, speaker, nullptr, false, nullptr);
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::RequestNewSpeech(const SpeechRequestTemplate& speechTemplate,
                                                                        CharacterAvatar* speaker,
                                                                        CharacterAvatar* insertName) {
    return RequestNewSpeech(speechTemplate, speaker, insertName, false, nullptr);
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::RequestNewSpeech(
    const SpeechRequestTemplate& speechTemplate, CharacterAvatar* speaker,
    const std::vector<ProcessedStringPtr>& insertText) {
    return RequestNewSpeech(speechTemplate, speaker, nullptr, false, &insertText);
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::RequestNewSpeechYelp(const SpeechRequestTemplate& speechTemplate,
                                                                            CharacterAvatar* speaker) {
    // An empty list, unlike null, makes Reset take the inserted-text path, so a yelp is written
    // into the request's own reusable text. Being static, it is built once.
    static const std::vector<ProcessedStringPtr> none;
    return RequestNewSpeech(speechTemplate, speaker, nullptr, true, &none);
}

SpeechPrioritiser::SpeechRequestPtr SpeechPrioritiser::GetCurrentSpeechFor(const CrewMemberData* crewman) const {
    auto found = FindActiveSpeech(crewman);
    return found == m_currentlyActiveSpeech.end() ? nullptr : found->m_request;
}

// When the character can't be found there is no mark to clear, and the caller removes the speech
// all the same.
void SpeechPrioritiser::Release(SpeechCrewServices* crew, const CrewMemberData* crewman) {
    if (crew)
        if (CharacterAvatar* avatar = crew->GetCrewFor(crewman)) crew->MarkAsSpeaking(avatar, false);
}

void SpeechPrioritiser::Update() {
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    const float dt = static_cast<float>(engine::Time::DeltaTime());

    // Waiting runs in game time; a request that can no longer be said leaves the list. Expiry only
    // ends a wait: a line being said stays listed until its 5 s are up, so the same line cannot be
    // queued again behind it.
    for (const SpeechRequestPtr& request : m_currentSpeechRequests)
        if (!request->m_manualExpiry) request->m_expiryTimer -= dt;
    // Compares the request as well as the crew member: a second line waiting behind the one being
    // said doesn't count as spoken and can still expire.
    auto isSpeaking = [&](const SpeechRequestPtr& r) {
        auto found = FindActiveSpeech(r->m_crewman);
        return found != m_currentlyActiveSpeech.end() && found->m_request == r;
    };
    // Kept in order; those that leave go to the retired list.
    size_t kept = 0;
    for (size_t i = 0; i < m_currentSpeechRequests.size(); ++i) {
        SpeechRequestPtr& request = m_currentSpeechRequests[i];
        const bool leaves = request->IsVisibleExpired() || (request->IsExpired() && !isSpeaking(request)) ||
                            !request->IsUserCapableOfSpeech(crew);
        if (!leaves) {
            // Moves survivors forward over the gaps; the check avoids moving an entry onto itself.
            // When the retired list is full, a leaving request stays where it is until it is
            // overwritten or erased below.
            if (kept != i) m_currentSpeechRequests[kept] = std::move(request);
            ++kept;
        } else if (m_retiredRequests.size() < c_maxRetiredRequests) {
            m_retiredRequests.push_back(std::move(request));
        }
    }
    // Must come before the sort, whose comparison reads through each pointer, since moved entries
    // leave null ones at the tail.
    m_currentSpeechRequests.erase(m_currentSpeechRequests.begin() + static_cast<std::ptrdiff_t>(kept),
                                  m_currentSpeechRequests.end());

    // Lower numbers go first, so priority 1000 is said before 2500. The stable sort keeps equal
    // priorities in the order they were asked for.
    engine::SmallStableSort(
        m_currentSpeechRequests.begin(), m_currentSpeechRequests.end(),
        [](const SpeechRequestPtr& a, const SpeechRequestPtr& b) { return a->m_priority < b->m_priority; });

    // A speech shown in the top bar takes up one of the places. With a limit of 2, one crew member
    // talking and such a speech shown, nobody new starts.
    int speaking = static_cast<int>(m_currentlyActiveSpeech.size());
    if (TopBarRequestQueue* topBar = TopBarRequestQueue::Find())
        if (const TopBarRequest* shown = topBar->GetCurrentlyShownRequest())
            if (shown->m_requestType == TopBarRequest::TopBarRequestType::Speech) ++speaking;

    for (const SpeechRequestPtr& request : m_currentSpeechRequests) {
        if (speaking >= m_maxSpeakingAtOnce) break;
        // Skips instead of stopping: while one crew member is busy, a less urgent line from
        // another may still start. A line already being said isn't cut short by a more urgent one.
        if (request->IsVisibleExpired() || FindActiveSpeech(request->m_crewman) != m_currentlyActiveSpeech.end())
            continue;
        m_currentlyActiveSpeech.push_back({request->m_crewman, request});
        if (crew)
            if (CharacterAvatar* avatar = crew->GetCrewFor(request->m_crewman)) crew->MarkAsSpeaking(avatar, true);
        ++speaking;
    }

    // Tagging mode holds every speaker where it is.
    if (MissionInputState* mission = MissionInputState::Find(); mission && mission->IsInTaggingMode()) return;

    // New speeches are started above even in tagging mode; only the visible time and the endings
    // wait here. A speaker who dies is cut off without waiting for the time to run out, and
    // without a crew service every speech ends.
    for (auto it = m_currentlyActiveSpeech.begin(); it != m_currentlyActiveSpeech.end();) {
        it->m_request->UpdateVisible();
        if (it->m_request->IsVisibleExpired() || !it->m_request->IsUserCapableOfSpeech(crew)) {
            // Comes before the erase, which destroys the entry that m_crewman is read from.
            Release(crew, it->m_crewman);
            it = m_currentlyActiveSpeech.erase(it);
        } else {
            ++it;
        }
    }
}
