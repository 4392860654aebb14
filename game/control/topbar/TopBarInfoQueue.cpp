/*
 * Keeps the waiting top-bar requests and shows one at a time: the eligible one of highest
 * priority, or the earliest in the list on a tie. Registering and removing only change the list;
 * Update makes the choice, moves the timers on, drops finished entries and then brings the display
 * into line. The display comes from a pool and goes back when its request is no longer chosen,
 * unless the next line can take it over. Every entry links to a different request, which is what
 * lets the request serve as its key.
 */
#include "game/control/topbar/TopBarInfoQueue.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/mission/AwayTeamModeState.h"

VX_REGISTER_COMPONENT(TopBarInfoQueue);

namespace {
// The bar's clock: real time, so lines keep their pace in slow motion, but nothing moves while
// the game is paused.
float QueueStep() {
    // At half speed a frame of 0.02 real seconds has a game step of 0.01 but still moves the
    // timers by 0.02.
    if (engine::Time::DeltaTime() <= 0.0) return 0.0f;
    return static_cast<float>(engine::Time::UnscaledDeltaTime());
}
}  // namespace

namespace {
// Room for the lines a busy mission has waiting at once, so queueing one seldom grows the lists.
constexpr size_t c_expectedQueued = 32;
}  // namespace

void TopBarInfoQueue::Awake() {
    QuickFindSingleton(this);
    m_currentQueue.reserve(c_expectedQueued);
    // Kept as a member because clearing a vector keeps its room, so Update need not allocate a new
    // list each frame.
    m_leaving.reserve(c_expectedQueued);
}

void TopBarInfoQueue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_location", m_location);
    engine::Field(v, "m_locationAwayTeam", m_locationAwayTeam);
    engine::Field(v, "m_normalPrefab", m_normalPrefab);
    engine::Field(v, "m_awayTeamNormalPrefab", m_awayTeamNormalPrefab);
    engine::Field(v, "m_speechPrefab", m_speechPrefab);
    engine::Field(v, "m_awayTeamSpeechPrefab", m_awayTeamSpeechPrefab);
    engine::Field(v, "m_speechAirbasePrefab", m_speechAirbasePrefab);
    engine::Field(v, "m_alertPrefab", m_alertPrefab);
    engine::Field(v, "m_briefingPrefab", m_briefingPrefab);
    engine::Field(v, "m_supportAwayTeamVariants", m_supportAwayTeamVariants);
    engine::Field(v, "m_pointerPrefab", m_pointerPrefab);
    engine::Field(v, "m_pointerParentTransform", m_pointerParentTransform);
    engine::Field(v, "m_commandSpeaker", m_commandSpeaker);
    engine::Field(v, "m_commandJabberText", m_commandJabberText);
    engine::Field(v, "m_stringsRequiringAlternativeMouseStrings", m_stringsRequiringAlternativeMouseStrings);
    engine::Field(v, "m_fontGlyphSubstitutionTable", m_fontGlyphSubstitutionTable);
    engine::Field(v, "m_isInAirBase", m_isInAirBase);
}

// The answer points into m_currentQueue and holds only until an entry is added or erased.
TopBarInfoQueue::TopBarActive* TopBarInfoQueue::Find(const TopBarRequestPtr& request) {
    auto it = std::find_if(m_currentQueue.begin(), m_currentQueue.end(),
                           [&](const TopBarActive& e) { return e.m_linkedRequest == request; });
    return it == m_currentQueue.end() ? nullptr : &*it;
}

const TopBarInfoQueue::TopBarActive* TopBarInfoQueue::Find(const TopBarRequestPtr& request) const {
    // Casting const away is sound here, as the other Find changes nothing.
    return const_cast<TopBarInfoQueue*>(this)->Find(request);
}

// May be called again for a request already queued: it keeps its place and is marked as wanted.
// Its timers restart only once it has been off the bar for m_reshowAllowedTime; with 0 that always
// holds, so each repeat restarts the wait.
void TopBarInfoQueue::RegisterRequest(const TopBarRequestPtr& request) {
    if (!request) return;
    if (TopBarActive* entry = Find(request)) {
        if (entry->m_timeSinceShown >= request->m_reshowAllowedTime) {
            entry->m_inQueueTimer = entry->m_shownForTimer = entry->m_timeSinceShown = 0.0f;
        }
        entry->m_currentlyRequested = true;
        return;
    }
    TopBarActive entry;
    entry.m_linkedRequest = request;
    m_currentQueue.push_back(std::move(entry));
}

void TopBarInfoQueue::RemoveRequest(const TopBarRequestPtr& request) {
    if (!request) return;
    auto it = std::find_if(m_currentQueue.begin(), m_currentQueue.end(),
                           [&](const TopBarActive& e) { return e.m_linkedRequest == request; });
    if (it == m_currentQueue.end()) return;
    it->m_currentlyRequested = false;
    // With an allowed time of 0 the entry goes at once. With 10, a line last shown 3 s ago stays,
    // unwanted, so that asking for it again soon goes on with its old shown time; Update drops it
    // when the 10 s are over. The display itself changes only in the next Update.
    if (it->m_timeSinceShown >= request->m_reshowAllowedTime) m_currentQueue.erase(it);
}

bool TopBarInfoQueue::IsEligible(const TopBarActive& entry) const {
    const TopBarRequest& r = *entry.m_linkedRequest;
    // An expiry of 0 means no time limit. m_hintsDisabled holds back everything but Speech, alerts
    // and briefings included, while m_fullyDisabled stops speech as well.
    return entry.m_currentlyRequested && (r.m_expiryTime == 0.0f || entry.m_shownForTimer < r.m_expiryTime) &&
           entry.m_inQueueTimer >= r.m_preShowTime && !r.m_buttonPressed && r.m_priority >= m_minimumPriority &&
           !m_fullyDisabled && (r.m_requestType == TopBarRequestType::Speech || !m_hintsDisabled);
}

void TopBarInfoQueue::Update() {
    // The step is 0 while the game is paused, but the choice below is still made, so a pressed or
    // withdrawn line leaves then too.
    const float dt = QueueStep();

    // The choice reads the timers as the last frame left them.
    TopBarActive* best = nullptr;
    std::vector<TopBarRequestPtr>& leaving = m_leaving;
    // Emptied as the update ends: between updates nothing here holds a request that left, as its
    // owner may reuse it once nobody else does.
    struct EmptyOnExit {
        std::vector<TopBarRequestPtr>& list;
        // Runs on the early returns below as well.
        ~EmptyOnExit() { list.clear(); }
    } emptyOnExit{leaving};
    for (TopBarActive& entry : m_currentQueue) {
        const TopBarRequest& r = *entry.m_linkedRequest;
        // The strict comparison lets the earlier entry win a tie, so a newcomer of equal priority
        // does not interrupt a line placed before it.
        if (IsEligible(entry) && (!best || r.m_priority > best->m_linkedRequest->m_priority)) best = &entry;
        // This can never hold for an eligible entry, so the chosen one is not put on the leaving
        // list here, and the next loop skips it.
        const bool over = r.m_buttonPressed || (r.m_expiryTime != 0.0f && entry.m_shownForTimer > r.m_expiryTime);
        if (over && r.m_reshowAllowedTime == 0.0f) leaving.push_back(entry.m_linkedRequest);
    }

    for (TopBarActive& entry : m_currentQueue) {
        const TopBarRequest& r = *entry.m_linkedRequest;
        if (&entry == best) {
            entry.m_timeSinceShown = 0.0f;
            entry.m_shownForTimer += dt;
            continue;
        }
        // The wait starts over when the request is withdrawn. It stands still while the line
        // shows, so an interrupted line may return without waiting out m_preShowTime again.
        entry.m_inQueueTimer = entry.m_currentlyRequested ? entry.m_inQueueTimer + dt : 0.0f;
        entry.m_timeSinceShown += dt;
        if (r.m_reshowAllowedTime != 0.0f && entry.m_timeSinceShown >= r.m_reshowAllowedTime) {
            // After enough time off the bar the line may show for its full time again. With an
            // expiry of 4 and an allowed time of 10, it shows 4 s, rests 10 s and can then show 4
            // s more.
            entry.m_shownForTimer = 0.0f;
            if (!entry.m_currentlyRequested) leaving.push_back(entry.m_linkedRequest);
        }
        // A shown time above 0 on an entry that was not chosen means it was up and lost its place.
        // A line that has not shown yet has 0 and goes on waiting.
        if (r.m_dontReshowIfInterrupted && entry.m_shownForTimer > 0.0f) leaving.push_back(entry.m_linkedRequest);
    }

    // Copied out first, because erasing moves the entries and best would then point at another one
    // or past the end.
    const TopBarRequestPtr bestRequest = best ? best->m_linkedRequest : nullptr;
    std::erase_if(m_currentQueue, [&](const TopBarActive& e) {
        return std::find(leaving.begin(), leaving.end(), e.m_linkedRequest) != leaving.end();
    });

    if (!bestRequest) {
        m_currentlyShownRequest.reset();
        RemoveDisplay();
        return;
    }
    // The display refreshes itself each frame, so setting it up again would only restart the voice
    // and the pause.
    if (bestRequest == m_currentlyShownRequest) return;
    ShowOnDisplay(bestRequest);
}

// Never answers null. The result is the address of one of the queue's own members, so
// ShowOnDisplay can compare templates by pointer. The away-team variants know only speech and the
// rest, so alerts and briefings use the normal one there.
const PoolTemplate* TopBarInfoQueue::ChooseTemplate(const TopBarRequest& request) const {
    const bool speech = request.m_requestType == TopBarRequestType::Speech;
    if (m_supportAwayTeamVariants && AwayTeamModeState::IsAwayTeamMode())
        return speech ? &m_awayTeamSpeechPrefab : &m_awayTeamNormalPrefab;
    switch (request.m_requestType) {
        case TopBarRequestType::Speech:
            return m_isInAirBase ? &m_speechAirbasePrefab : &m_speechPrefab;
        case TopBarRequestType::Briefing:
            return &m_briefingPrefab;
        case TopBarRequestType::Alert:
            return &m_alertPrefab;
        case TopBarRequestType::Normal:
            break;
    }
    return &m_normalPrefab;
}

engine::GameObject* TopBarInfoQueue::CurrentLocation() const {
    return AwayTeamModeState::IsAwayTeamMode() ? m_locationAwayTeam.Get() : m_location.Get();
}

void TopBarInfoQueue::ShowOnDisplay(const TopBarRequestPtr& request) {
    const PoolTemplate* chosen = ChooseTemplate(*request);
    TopBarInfoDisplayer* display = m_currentlySpawnedDisplay.Get();
    // The same speaker again on the plain speech template: the display stays for its next line.
    const bool keep = display && chosen == m_currentlySpawnedDisplayType && chosen == &m_speechPrefab &&
                      m_currentlyShownRequest && request->m_hintTexture == m_currentlyShownRequest->m_hintTexture;
    if (!keep) {
        // Must come before the new display is stored, as it clears both the handle and the
        // template kept with it.
        RemoveDisplay();
        display = nullptr;
        PoolManager* pools = PoolManager::Instance();
        engine::GameObject* object = pools && chosen->IsSet() ? pools->GetFromPoolSlowNoReparent(*chosen) : nullptr;
        if (object) {
            if (engine::GameObject* parent = CurrentLocation())
                object->GetTransform().SetParent(&parent->GetTransform(), false);
            // A display back from the pool kept the camera's turn as its own: facing the camera twice
            // would lay its button over its text.
            object->GetTransform().SetLocalPosition({0, 0, 0});
            object->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
            display = object->GetComponent<TopBarInfoDisplayer>();
            // An object without a displayer could not be set up or removed later, so it goes
            // straight back.
            if (!display) pools->ReturnToPool(object);
        }
        m_currentlySpawnedDisplay = engine::Handle<TopBarInfoDisplayer>(display);
        m_currentlySpawnedDisplayType = display ? chosen : nullptr;
    }
    if (display) display->SetUp(request, m_pointerPrefab.Get(), m_pointerParentTransform.Get());
    // Set last, since the choice to keep the display compares with the previous request. It is set
    // even when no display could be had, so the queue does not try again every frame.
    m_currentlyShownRequest = request;
}

// The display hides and returns to the pool by itself. The queue lets go of it at once, so a next
// line does not wait for the hiding to end.
void TopBarInfoQueue::RemoveDisplay() {
    if (TopBarInfoDisplayer* display = m_currentlySpawnedDisplay.Get()) display->Remove();
    m_currentlySpawnedDisplay.Reset();
    m_currentlySpawnedDisplayType = nullptr;
}

// Moves only the display that is up now. It keeps the template it came from; the template is
// chosen again when another request shows.
void TopBarInfoQueue::SetAwayTeamModeSwitched() {
    TopBarInfoDisplayer* display = m_currentlySpawnedDisplay.Get();
    engine::GameObject* parent = CurrentLocation();
    if (!display || !parent) return;
    display->GetTransform().SetParent(&parent->GetTransform(), false);
    display->GetTransform().SetLocalPosition({0, 0, 0});
}

// Answers null for a key that is not listed, without a catalogue, or when the catalogue has no
// such text. The other text is looked up under the key with "_altcontrols_mouse" added, so "fire"
// would become "fire_altcontrols_mouse".
ProcessedStringPtr TopBarInfoQueue::GetAltStringFor(const std::string& key) {
    const auto& keys = m_stringsRequiringAlternativeMouseStrings;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return nullptr;
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue) return nullptr;
    PreProcessedStringPtr alt = catalogue->GetAltNamedText(key, key + "_altcontrols_mouse", u"[MouseClickRight]",
                                                           u"[MouseClickLeft]", m_fontGlyphSubstitutionTable);
    return alt ? alt->GetProcessed() : nullptr;
}
