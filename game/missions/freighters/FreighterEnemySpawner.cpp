/*
 * Sends waves of fighters at a freighter that is away from the mission's start area and wears its
 * hull down meanwhile. StartSpawning resets the run, and its owner must then call
 * ManualSpawnerUpdate regularly, which moves the timer on and triggers waves. Once the first wave
 * has come due, the same update also repeats a spoken plea, shows the alert bar and applies steady
 * damage. StopSpawning ends the run and takes the bar down; spoken lines already queued are
 * withdrawn only on destruction.
 */
#include "game/missions/freighters/FreighterEnemySpawner.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/wings/FighterWing.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(FreighterEnemySpawner);

namespace {
// Without a catalogue the Missing() text stands in, because callers use the result at once without
// a null check.
PreProcessedStringPtr Named(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

// A null area gives an empty name, so the line can still be built when the freighter's area is
// unknown.
ProcessedStringPtr WithArea(const std::string& key, const AreaData* area) {
    const std::string name = area ? area->GetFullNameFormattedInline() : std::string();
    return Named(key)->GetProcessed({ProcessedString::Make(engine::Utf16::FromUtf8(name))});
}
}  // namespace

// Only the settings are visited. The timer, countdown, wave count and spawning flag belong to a
// run and are set by StartSpawning.
void FreighterEnemySpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
    engine::Field(v, "m_speechDelay", m_speechDelay);
    engine::Field(v, "m_fightersToSpawnDifferentArea", m_fightersToSpawnDifferentArea);
    engine::Field(v, "m_damagePerSecond", m_damagePerSecond);
    engine::Field(v, "m_maxSpawns", m_maxSpawns);
    engine::Field(v, "m_freighter", m_freighter);
}

void FreighterEnemySpawner::Start() { EnsureAlert(); }

// Builds the bar once and does nothing on later calls. The update calls it too, so a bar exists
// even if the update runs before Start or after the bar was released.
void FreighterEnemySpawner::EnsureAlert() {
    if (m_eventAlert) return;
    m_eventAlert = std::make_unique<EventAlertController::ActiveEventAlert>(
        Named(c_differentAreaAlert)->GetProcessed(), EventAlertDisplay::BackgroundType::Red, false, false,
        c_alertPriority, ProcessedString::Empty());
}

void FreighterEnemySpawner::OnDestroy() {
    // Must come before the bar is released below: the alert controller is given a raw pointer to
    // it, which has to be removed while the bar still exists.
    StopSpawning();
    // The lines stay queued after the simulation ends; they go only with the spawner.
    if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance())
        for (const TopBarRequestPtr& request : m_topBarRequestsCreated) queue->RemoveRequest(request);
    m_topBarRequestsCreated.clear();
    m_eventAlert.reset();
}

// May be called again to begin a fresh run. With the speech countdown at zero, the first line
// comes in the same update as the first wave instead of one full delay later.
void FreighterEnemySpawner::StartSpawning() {
    m_timer = 0.0f;
    m_speechCountdown = 0.0f;
    m_numberOfSpawns = 0;
    m_spawning = true;
}

// Leaves the counters and the queued lines alone. The bar object is kept as well, so a later run
// can register it again.
void FreighterEnemySpawner::StopSpawning() {
    m_spawning = false;
    if (EventAlertController* alerts = EventAlertController::Instance(); alerts && m_eventAlert)
        alerts->RemoveActiveAlert(m_eventAlert.get());
}

void FreighterEnemySpawner::ManualSpawnerUpdate() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    if (!m_spawning || !freighter) return;
    const MissionManager* missions = MissionManager::Instance();
    const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    // In the start area the update ends before the timer moves, so time spent there does not bring
    // a wave closer, and no speech or damage is added.
    if (mission && FreighterWorld::SameArea(freighter->GetCurrentArea(), mission->GetStartArea())) return;
    const float dt = FreighterWorld::DeltaTime();
    m_timer += dt;
    // The timer runs on from the start and is not reset, so the limit grows with each wave: a
    // delay of 10 puts waves just after 10, 20 and 30 seconds. At most one wave comes per update.
    if (m_numberOfSpawns < m_maxSpawns && m_timer > m_spawnDelay * static_cast<float>(m_numberOfSpawns + 1))
        SpawnWave();
    // Speech, alert and damage wait for the first wave; with a maximum of zero waves they never
    // begin.
    if (m_numberOfSpawns == 0) return;
    m_speechCountdown -= dt;
    if (m_speechCountdown < 0.0f) {
        m_speechCountdown = m_speechDelay;
        DoDifferentAreaSpeechRequest();
    }
    EnsureAlert();
    if (EventAlertController* alerts = EventAlertController::Instance())
        alerts->RegisterActiveAlert(m_eventAlert.get());
    // The drain does not depend on living fighters or on waves still to come; it goes on until
    // spawning stops or the freighter is in the start area.
    if (DamageableFighterShipHull* hull = freighter->GetHullHealth()) {
        DamageInformation info;
        info.m_damageType = DamageType::DirectOnly;
        info.m_damageSource = DamageSource::ShipWeaponStandard;
        info.m_splashSize = 0.0f;
        // Scaled by the frame time so the loss per second does not depend on the frame rate: 30
        // per second at a thirtieth of a second is 1 per update.
        info.SetDamageAmount(m_damagePerSecond * dt, m_damagePerSecond * dt);
        info.m_damageTeam = DamageTeam::EnemySource;
        // This damage lands on each update, so the hit effect and the hit sound are both turned
        // off rather than repeated every frame.
        info.SetEffectHintType(EffectHintType::NoEffect);
        info.SetSuppressHitAudio(true);
        hull->DoDirectDamage(DamageHitInfo{}, info);
    }
}

void FreighterEnemySpawner::SpawnWave() {
    // Counted before anything can fail. A wave that finds no preset or no area still uses up its
    // turn; otherwise the timer condition would stay true and try again on each update.
    ++m_numberOfSpawns;
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    const FighterSpawnerPreset::FighterSpawnerWave* wave =
        m_fightersToSpawnDifferentArea ? m_fightersToSpawnDifferentArea->GetRandomWave() : nullptr;
    const AreaManager* areas = AreaManager::Instance();
    AreaData* area = freighter ? freighter->GetCurrentArea() : nullptr;
    engine::GameObject* parent = areas && area ? areas->GetSpawningHierarchy(area, true) : nullptr;
    if (!wave || !parent) return;
    // One wing is shared by the fighters of this wave, and the next wave gets a new one.
    auto wing = std::make_shared<FighterWing>();
    const engine::Vector3 centre = GetTransform().GetPosition();
    // Each fighter appears in a random direction at the fixed spawn distance from this spawner's
    // own position, not the freighter's. Empty entries in the wave are skipped.
    for (const engine::Template* source : wave->m_fightersToSpawn)
        if (source)
            SpawnedFighters::Create(*source, centre + engine::SharedRandom::OnUnitSphere() * c_spawnDistance,
                                    engine::Quaternion{}, parent, wing);
}

void FreighterEnemySpawner::DoDifferentAreaSpeechRequest() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    if (!freighter) return;
    const AreaData* area = freighter->GetCurrentArea();
    TopBarRequestPtr request;
    // Picks between the freighter's own plea and a hint from command. If the ship is picked but
    // has no speaker, nothing is said this time; it does not fall back to command.
    if (engine::SharedRandom::Range(0, 2) == 1) {
        if (FriendlyShipSpeech* speaker = freighter->GetShipSpeaker())
            request = speaker->DoSpeech(WithArea(c_anotherAreaHelpSpeech, area), 0.0f,
                                        NonPlayerShipFreighterBehaviour::c_speechExpiry);
    } else if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance()) {
        JabberSpeechSetting setting;
        if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
        request = TopBarRequest::Speech(WithArea(c_anotherAreaCommanderHintSpeech, area), queue->GetCommandSpeaker(),
                                        "SPEECH_SHIP_EXTERNAL_START", queue->GetCommandJabberText(),
                                        "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, false);
        queue->RegisterRequest(request);
    }
    // Kept so that OnDestroy can take the line out of the queue. A turn that produced no line adds
    // nothing.
    if (request) m_topBarRequestsCreated.push_back(std::move(request));
}
