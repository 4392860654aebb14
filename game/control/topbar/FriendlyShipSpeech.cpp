/*
 * Gives a friendly ship its callsign, full name, crew member, portrait and voice, and queues its
 * lines for the top bar. All of it is made once, in Init, which the getters and DoSpeech call
 * first, so whichever is used first settles the identity. First words are handed on from ship to
 * ship through an index kept with the runtime; the other picks come from the shared random source.
 */
#include "game/control/topbar/FriendlyShipSpeech.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(FriendlyShipSpeech);

namespace {
// The next first word, shared by every friendly ship of a run (kept with the runtime, so each
// run, and each test runtime, starts at word 0).
struct CallsignIndex {
    int32_t next = 0;
};

// Returns a reference because Init writes the next ship's word back through it. Without a runtime
// the fallback is set to 0 on each call, so nothing carries over between ships.
int32_t& SharedIndexA() {
    static int32_t none = 0;
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return none = 0;
    return runtime->GetServices().Get<CallsignIndex>().next;
}

PreProcessedStringPtr Named(const std::string& key) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

// Uniform over a list; empty for an empty list.
const std::string& PickFrom(const std::vector<std::string>& list) {
    // Static because the function returns a reference; a local string would be gone by the time
    // the caller read it.
    static const std::string none;
    if (list.empty()) return none;
    return list[engine::SharedRandom::Range(0, static_cast<int32_t>(list.size()))];
}
}  // namespace

FriendlyShipSpeech::FriendlyShipSpeech() = default;
FriendlyShipSpeech::~FriendlyShipSpeech() = default;

void FriendlyShipSpeech::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_callsignPartA", m_callsignPartA);
    engine::Field(v, "m_callsignPartB", m_callsignPartB);
    engine::Field(v, "m_doOverrideName", m_doOverrideName);
    engine::Field(v, "m_overrideName", m_overrideName);
    engine::Field(v, "m_validHeadGearIds", m_validHeadGearIds);
    engine::Field(v, "m_validClothingIds", m_validClothingIds);
    engine::Field(v, "m_overrideJabber", m_overrideJabber);
    engine::Field(v, "m_overrideJabbers", m_overrideJabbers);
    engine::Field(v, "m_overrideJabbersFemale", m_overrideJabbersFemale);
    engine::Field(v, "m_speechSetting", m_speechSetting);
    engine::Field(v, "m_seedAppearanceFromCallsign", m_seedAppearanceFromCallsign);
}

// Runs once per ship, so the name fields, the lists and m_squadronLeader must be set before the
// first getter or DoSpeech; later changes do not alter the names. An override name serves as both
// callsign and full name and leaves the shared index unmoved.
void FriendlyShipSpeech::Init() {
    if (m_initialised) return;
    m_initialised = true;
    if (m_doOverrideName) {
        m_callsign = m_fullName = Named(m_overrideName)->GetProcessed();
    } else {
        // Each ship has its own list, so the shared index is read modulo this one: a shorter
        // list than the last ship's, or a list of one, never reads past its end.
        const auto countA = static_cast<int32_t>(m_callsignPartA.size());
        const auto countB = static_cast<int32_t>(m_callsignPartB.size());
        int32_t& shared = SharedIndexA();
        if (countA > 0) {
            m_indexA = shared % countA;
            // Range excludes its upper bound, so the step is 1 or 2. With 5 words and a shared
            // index of 4, this ship takes word 4 and the next starts at 0 or 1. Neighbouring ships
            // with the same list of three or more words therefore differ in their first word; with
            // two words, a step of 2 repeats it.
            shared = (m_indexA + engine::SharedRandom::Range(1, 3)) % countA;
        }
        if (countB > 0) m_indexB = engine::SharedRandom::Range(0, countB);
        // An empty list leaves its index untouched, and a negative index gives an empty word
        // instead of reading the list.
        const ProcessedStringPtr wordA =
            m_indexA >= 0 ? Named(m_callsignPartA[m_indexA])->GetProcessed() : ProcessedString::Empty();
        const ProcessedStringPtr wordB =
            m_indexB >= 0 ? Named(m_callsignPartB[m_indexB])->GetProcessed() : ProcessedString::Empty();
        m_callsign = Named("util_formatting_0_whitespace_1")->GetProcessed({wordA, wordB});
        const char* format = m_squadronLeader ? "speech_friendly_fighter_squad_leader_format"
                                              : "speech_friendly_fighter_squad_member_format";
        m_fullName = Named(format)->GetProcessed({m_callsign});
        // The same pair of words gives the same seed, so the ship looks alike whenever it bears
        // that callsign. Two pairs can share a seed if the first list is longer than c_seedStride.
        if (m_seedAppearanceFromCallsign)
            m_crewData = CrewMemberData::SeededNPC(std::max(m_indexA, 0) + std::max(m_indexB, 0) * c_seedStride);
    }
    // Covers ships with an override name and those not seeded from their callsign. From here on
    // m_crewData is used without a check.
    if (!m_crewData) m_crewData = CrewMemberData::RandomBattlestationNPC();
    if (m_overrideJabber) {
        // Needs the crew member chosen above: model type 0 draws from m_overrideJabbers, any other
        // from the female list. An empty list leaves the voice empty.
        const bool female = m_crewData->GetAppearance().GetModelTypeIndex() != 0;
        m_jabber = PickFrom(female ? m_overrideJabbersFemale : m_overrideJabbers);
    }
    PutOnGear(m_validHeadGearIds);
    PutOnGear(m_validClothingIds);
    // Asked for after the gear is on, so the crew data passed in already has its final outfit. The
    // result is not kept here; GetTexture asks again.
    m_activeTexture.Get(m_crewData.get());
}

// An empty list, or a name the catalogue does not hold, leaves the slot as it was.
void FriendlyShipSpeech::PutOnGear(const std::vector<std::string>& ids) {
    const std::string& id = PickFrom(ids);
    const CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    const CrewEquipmentCatalogueItem* item = catalogue && !id.empty() ? catalogue->GetByName(id) : nullptr;
    if (!item) return;
    const int32_t variants = item->GetNumberOfVariants();
    // With 4 variants the pick is 0 to 3; an item without variants gets 0.
    m_crewData->GetEquipment().SetItem(id, variants > 0 ? engine::SharedRandom::Range(0, variants) : 0);
}

ProcessedStringPtr FriendlyShipSpeech::GetCallsign() {
    Init();
    return m_callsign;
}

ProcessedStringPtr FriendlyShipSpeech::GetName() {
    Init();
    return m_fullName;
}

engine::Texture* FriendlyShipSpeech::GetTexture() {
    Init();
    return m_activeTexture.Get(m_crewData.get());
}

// The request is returned even when there is no queue to register it with. If the appearance is
// not a CharacterAppearanceSetUp the voice stays empty, and without a Jabberer the setting keeps
// its defaults.
TopBarRequestPtr FriendlyShipSpeech::DoSpeech(ProcessedStringPtr text, float delay, float expiryTime) {
    Init();
    std::string voice;
    JabberSpeechSetting setting;
    if (m_overrideJabber) {
        voice = m_jabber;
        setting = m_speechSetting;
    } else {
        if (auto* looks = dynamic_cast<CharacterAppearanceSetUp*>(&m_crewData->GetAppearance()))
            voice = looks->GetJabberEvent();
        if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    }
    TopBarRequestPtr request = TopBarRequest::Speech(std::move(text), this, "SPEECH_SHIP_EXTERNAL_START", voice,
                                                     "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, delay, false);
    // These fields are filled in before registering, so the queue never receives a half-set
    // request.
    request->m_expiryTime = expiryTime;
    request->m_priority = c_speechPriority;
    request->m_dontReshowIfInterrupted = true;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find()) queue->RegisterRequest(request);
    return request;
}
