/*
 * Builds two wings from templates in a routine started by Start, then keeps handles to the ships
 * so that later speech can pick among those still alive. The routine waits, spawns, waits again,
 * turns the ships and only then speaks, so the choice of speaker depends on the spawning before
 * it. PerformAction uses the same speech path with another text key.
 */
#include "game/missions/spawners/FriendlyShipSpawner.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/wings/FighterWing.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(FriendlyShipSpawner);

namespace {
constexpr float c_settleSeconds = 0.1f;
constexpr float c_speechDelay = 2.5f;
constexpr float c_speechExpiry = 10.0f;
}  // namespace

void FriendlyShipSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_friendlyCruiser", m_friendlyCruiser);
    engine::Field(v, "m_friendlyFighter", m_friendlyFighter);
    engine::Field(v, "m_spawnPosition", m_spawnPosition);
    engine::Field(v, "m_spawnRadius", m_spawnRadius);
}

// A missing template is reported here, while at run time SpawnWing skips just that wing and the
// other still appears.
void FriendlyShipSpawner::CheckContent(std::vector<std::string>& problems) const {
    if (!m_friendlyFighter) problems.push_back("m_friendlyFighter: names no template");
    if (!m_friendlyCruiser) problems.push_back("m_friendlyCruiser: names no template");
}

void FriendlyShipSpawner::Start() { StartRoutine(SpawnSquadron()); }

void FriendlyShipSpawner::PerformAction() { Say(c_battleOverKey); }

engine::Routine FriendlyShipSpawner::SpawnSquadron() {
    co_await engine::WaitSeconds(c_settleSeconds);
    // The integer Range excludes its upper bound: 3 to 5 gives 3 or 4 ships, and 1 to 3 below
    // gives 1 or 2.
    SpawnWing(m_friendlyFighter, engine::SharedRandom::Range(3, 5));
    SpawnWing(m_friendlyCruiser, engine::SharedRandom::Range(1, 3));
    co_await engine::WaitSeconds(c_settleSeconds);
    // Ships can be destroyed during the wait, so each handle is resolved again.
    for (const auto& handle : m_allShips)
        if (engine::GameObject* ship = handle.Get()) SpawnedFighters::FaceBestTarget(*ship);
    Say(c_inBattleKey);
}

void FriendlyShipSpawner::SpawnWing(const engine::Template* source, int count) {
    if (!source) return;
    // One wing per call keeps fighters and cruisers in separate wings.
    auto wing = std::make_shared<FighterWing>();
    engine::GameObject* parent = SpawnedFighters::SpawningParent(false);
    for (int i = 0; i < count; ++i) {
        // The offset is used as the position itself, so with the default radius a ship lies within
        // 500 units of the origin, not of m_spawnPosition.
        const engine::Vector3 at = engine::SharedRandom::InsideUnitSphere() * m_spawnRadius;
        if (engine::GameObject* ship = SpawnedFighters::Create(*source, at, engine::Quaternion{}, parent, wing))
            m_allShips.emplace_back(ship);
    }
}

bool FriendlyShipSpawner::Say(const char* key) {
    std::vector<FriendlyShipSpeech*> voices;
    for (const auto& handle : m_allShips)
        if (engine::GameObject* ship = handle.Get())
            if (auto* voice = ship->GetComponentInChildren<FriendlyShipSpeech>()) voices.push_back(voice);
    // Also the result when called before the routine has spawned anything. The index draw below
    // needs at least one entry.
    if (voices.empty()) return false;
    FriendlyShipSpeech* voice = voices[engine::SharedRandom::Range(0, static_cast<int32_t>(voices.size()))];
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    const PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
    voice->DoSpeech(text->GetProcessed({voice->GetCallsign()}), c_speechDelay, c_speechExpiry);
    return true;
}
