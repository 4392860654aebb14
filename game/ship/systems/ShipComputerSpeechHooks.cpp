/*
 * Voices the ship computer's lines by handing requests to the top bar's queue, either when other
 * code calls a Do method or when the per-frame Update sees the hyperspace state change or boarders
 * arrive. Each fixed line keeps one request object, which registering and withdrawing both fetch
 * through GetRequest, so the queue is given the same object both times while the line's key is
 * unchanged. Start builds these requests ahead of use, and a single active flag decides whether
 * new lines are queued.
 */
#include "game/ship/systems/ShipComputerSpeechHooks.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(ShipComputerSpeechHooks);

namespace {
// Read when a request is built; GetRequest does not read it again for a request it already keeps.
JabberSpeechSetting ComputerVoice() {
    JabberSettings* settings = JabberSettings::Find();
    return settings ? settings->GetShipComputerSetting() : JabberSpeechSetting{};
}

PreProcessedStringPtr SourceOf(const std::string& key) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

// A line in the ship computer's voice.
TopBarRequestPtr ComputerLine(ProcessedStringPtr text, TopBarSpeaker* speaker, float delay) {
    return TopBarRequest::Speech(std::move(text), speaker, "", ShipComputerSpeechHooks::c_jabberEvent, "",
                                 ComputerVoice(), false, false, delay, false);
}

// A null speaker clears the name and texture and leaves the request not marked as a good guy.
void SetSpeaker(TopBarRequest& request, TopBarSpeaker* speaker) {
    request.m_forSpeaker = engine::Handle<TopBarSpeaker>(speaker);
    request.m_titleName = speaker ? speaker->GetName() : nullptr;
    request.m_hintTexture = speaker ? speaker->GetTexture() : nullptr;
    request.m_isGoodGuy = speaker && speaker->IsFriendly();
}

}  // namespace

ShipComputerWatch* ShipComputerWatch::Find() { return engine::SceneSlot<ShipComputerWatch>::FindActive(); }

// Only the text key is a visited field; the cached request, cached key and text source are filled
// in by GetRequest.
void ShipComputerSpeechHooks::ShipComputerSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextStandard", m_namedTextStandard);
}

const TopBarRequestPtr& ShipComputerSpeechHooks::ShipComputerSpeech::GetRequest(TopBarSpeaker* speaker, float delay) {
    PreProcessedStringPtr source = SourceOf(m_namedTextStandard);
    if (!m_requestCached || m_namedTextCached != m_namedTextStandard) {
        m_requestCached = ComputerLine(source->GetProcessed(), speaker, delay);
        m_namedTextCached = m_namedTextStandard;
        m_textSource = std::move(source);
        return m_requestCached;
    }
    // The same request object stays, so a queue holding it still knows it when it is withdrawn.
    TopBarRequest& request = *m_requestCached;
    const bool languageMoved = source != m_textSource;
    if (languageMoved) {
        request.SetString(source->GetProcessed());
        m_textSource = std::move(source);
    }
    // A language change sets the speaker again even if it is the same one, so that its name is
    // fetched anew along with the text.
    if (languageMoved || request.m_forSpeaker.Get() != speaker) SetSpeaker(request, speaker);
    // Written on every call, withdrawals included, so the latest caller's delay is the one the
    // shared request holds.
    request.m_preShowTime = delay;
    return m_requestCached;
}

void ShipComputerSpeechHooks::Awake() { QuickFindSingleton(this); }

// Made with no delay: each use sets its own.
void ShipComputerSpeechHooks::Start() {
    for (ShipComputerSpeech* speech :
         {&m_subCriticalSpeech, &m_criticalSpeech, &m_oxygenSystemSpeech, &m_gravitySystemSpeech,
          &m_shieldsSystemSpeech, &m_hyperdriveChargeStartSpeech, &m_hyperdriveChargeCompleteSpeech,
          &m_boardersSystemSpeech, &m_boardersSystemSpeechNonLifeform})
        speech->GetRequest(m_speaker.Get(), 0.0f);
}

void ShipComputerSpeechHooks::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_subCriticalSpeech", m_subCriticalSpeech);
    engine::Field(v, "m_criticalSpeech", m_criticalSpeech);
    engine::Field(v, "m_oxygenSystemSpeech", m_oxygenSystemSpeech);
    engine::Field(v, "m_gravitySystemSpeech", m_gravitySystemSpeech);
    engine::Field(v, "m_shieldsSystemSpeech", m_shieldsSystemSpeech);
    engine::Field(v, "m_hyperdriveChargeStartSpeech", m_hyperdriveChargeStartSpeech);
    engine::Field(v, "m_hyperdriveChargeCompleteSpeech", m_hyperdriveChargeCompleteSpeech);
    engine::Field(v, "m_boardersSystemSpeech", m_boardersSystemSpeech);
    engine::Field(v, "m_boardersSystemSpeechNonLifeform", m_boardersSystemSpeechNonLifeform);
    engine::Field(v, "m_speaker", m_speaker);
}

// Does not look at the active flag: callers check it first, as DoRequest and Update do.
void ShipComputerSpeechHooks::Register(ShipComputerSpeech& speech, float delay) {
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find())
        queue->RegisterRequest(speech.GetRequest(m_speaker.Get(), delay));
}

void ShipComputerSpeechHooks::Withdraw(ShipComputerSpeech& speech, float delay) {
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find())
        queue->RemoveRequest(speech.GetRequest(m_speaker.Get(), delay));
}

void ShipComputerSpeechHooks::DoRequest(ShipComputerSpeech& speech) {
    if (m_speechHooksActive) Register(speech, 3.0f);
}

// Builds a new request on each call and keeps no reference to it here, unlike the fixed lines.
void ShipComputerSpeechHooks::DoCustomRequest(ProcessedStringPtr text, float delay) {
    if (!m_speechHooksActive) return;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find())
        queue->RegisterRequest(ComputerLine(std::move(text), m_speaker.Get(), delay));
}

void ShipComputerSpeechHooks::SetComputerSpeechActive(bool active) {
    // Only a real change goes on, so silencing twice withdraws once.
    if (active == m_speechHooksActive) return;
    m_speechHooksActive = active;
    if (active) return;
    for (ShipComputerSpeech* speech : {&m_subCriticalSpeech, &m_criticalSpeech, &m_shieldsSystemSpeech,
                                       &m_oxygenSystemSpeech, &m_gravitySystemSpeech, &m_boardersSystemSpeech})
        Withdraw(*speech, 3.0f);
    CancelHyperjumpSpeech();
}

void ShipComputerSpeechHooks::CancelHyperjumpSpeech() {
    Withdraw(m_hyperdriveChargeStartSpeech, 0.0f);
    Withdraw(m_hyperdriveChargeCompleteSpeech, 0.0f);
}

void ShipComputerSpeechHooks::Update() {
    ShipComputerWatch* watch = ShipComputerWatch::Find();
    // With no watch, the remembered state and the boarder flag stay as they were until one is
    // found again.
    if (!watch) return;
    HyperspaceState state = watch->GetPlayerHyperspaceState();
    // Acts on a change of state, not on the state itself. From Off to ChargeRequested nothing is
    // queued; the next change, to Charging, queues the start line. Charged to JumpRequested leaves
    // the completion line alone, and Jumping then withdraws both.
    if (m_speechHooksActive && state != m_previousHyperspaceState) {
        switch (state) {
            case HyperspaceState::Off:
            case HyperspaceState::Jumping:
                CancelHyperjumpSpeech();
                break;
            case HyperspaceState::Charging:
                Register(m_hyperdriveChargeStartSpeech, 0.0f);
                Withdraw(m_hyperdriveChargeCompleteSpeech, 0.0f);
                break;
            case HyperspaceState::Charged:
                Withdraw(m_hyperdriveChargeStartSpeech, 0.0f);
                Register(m_hyperdriveChargeCompleteSpeech, 0.0f);
                break;
            default:
                break;
        }
    }
    // Recorded even while silenced, so a charge that began in silence is not announced late when
    // speech is switched on again in the same state.
    m_previousHyperspaceState = state;

    // One announcement per boarding. It takes a target on the grid to set the flag but a count of
    // zero to clear it: with two targets and one on the grid the line is requested once, the
    // second stepping on adds nothing, and only after both are gone can a new arrival be voiced.
    if (!m_hasValidBoarders && watch->IsAnyEnemyTargetOnGrid()) {
        CurrentGameState* game = CurrentGameState::Instance();
        GameMode* mode = game ? game->GetCurrentGameMode() : nullptr;
        // A non-null mode implies a non-null game, so the test on mode also covers the call
        // through game.
        bool nonLifeform = mode && mode->GetIdentifierName() == game->GetGameModeNameDLC01();
        ShipComputerSpeechHooks* voice = Instance();
        if (voice) nonLifeform ? voice->DoBoardersNonLifeform() : voice->DoBoarders();
        // Set whether or not the line was queued, so boarders who arrive during silence are not
        // announced afterwards.
        m_hasValidBoarders = true;
    } else if (m_hasValidBoarders && watch->GetEnemyTargetCount() == 0) {
        m_hasValidBoarders = false;
    }
}
