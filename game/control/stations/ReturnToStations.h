// Sends the crew back to their posts in one of three ways: to the layout the player saved (who
// sat at which primary station, kept in the campaign save), to stations of their own roles, or
// the same for idle crew only. The routine leaves wrong stations, pairs crew with stations and
// orders them there, and retries up to four passes one second (game time) apart while stations
// are still taken or reserved; a new request stops the one running.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

class CharacterAvatar;
class Station;

class ReturnToStations : public engine::Component {
public:
    static constexpr int c_tries = 4;
    static constexpr double c_passInterval = 1.0;

    void OnDisable() override;

    // The crew's current layout replaces the campaign save's (seats in the medical bay are not
    // kept).
    void SaveCurrentStations();
    void DoReturnToStations(bool idleOnly, bool loadedStations);
    bool IsRunning() const { return m_running; }
    // The passes made by the routine running or last run.
    int GetPassesMade() const { return m_passesMade; }

    // The stations of `stations`, in order, that have a role and fit the member (see the flags).
    static std::vector<Station*> GetMatchingStations(const std::vector<Station*>& stations,
                                                     const CharacterAvatar& member, bool useSecondaryRole, bool giveUp,
                                                     bool mustBeEmpty, bool mustHaveNoContracts);
    // The station whose interaction start is nearest the member in the ship's space (the first of
    // equals); null for none.
    static Station* GetNearestStation(const std::vector<Station*>& stations, const CharacterAvatar& member);
    // Doing nothing, or only idling about.
    static bool IsIdle(const CharacterAvatar& member);

private:
    using Pair = std::pair<engine::Handle<CharacterAvatar>, engine::Handle<Station>>;

    engine::Routine RunLoaded();
    engine::Routine RunNormal(bool idleOnly);
    // Orders the member to the station when it offers an option; answers whether it did.
    static bool SendTo(CharacterAvatar& member, Station& station);
    std::vector<CharacterAvatar*> Crew() const;
    std::vector<Station*> PrimaryStations() const;
    std::vector<Station*> Live(const std::vector<engine::Handle<Station>>& stations) const;

    std::vector<Pair> m_pairs;
    std::vector<engine::Handle<Station>> m_freeStations;
    std::vector<engine::Handle<CharacterAvatar>> m_misplaced;
    int m_tries = 0;
    int m_passesMade = 0;
    bool m_running = false;
    engine::RoutineId m_routine = 0;
};
