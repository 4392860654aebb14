// The --mission road: finds the named mission in the content and asks the start-up for it.
#pragma once

#include <optional>
#include <string>

namespace engine {
class ContentLibrary;
}

// Asks the start-up scene's GameStartup for the development road into the mission of that name:
// a campaign mission ("campaigns/NAME.json", built for `seed`) or a mission's data
// ("missions/MissionData_NAME.json"); an empty name is the default test mission. Answers why not,
// for an invalid or unknown name or without a start-up. The shared random source is seeded with
// `seed` (and the seed logged), so the fresh campaign's crew and the mission repeat for one seed.
// A `champion` index (catalogue order) has the fresh campaign meet that champion first, so that a
// champion hunt can be generated for it.
std::optional<std::string> RequestMission(engine::ContentLibrary& content, const std::string& name, int seed,
                                          std::optional<int> champion = std::nullopt);

// A seed for a mission run without --seed: from the system, from 0 up.
int FreshMissionSeed();
