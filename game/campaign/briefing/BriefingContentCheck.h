// The check of the briefing room's sector maps that loading alone does not make: every area a
// campaign mission can fly through must be listed by some map, or the route preview of that
// mission would miss its marker and lanes.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class Scene;
}  // namespace engine
class CampaignData;

class BriefingContentCheck {
public:
    static constexpr const char* c_scene = "InGameBase";

    // Builds the base scene and checks it against every game mode's campaign; one line per problem.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
    // The area names the campaign's missions can use that no map of the scene lists.
    static std::vector<std::string> UnlistedAreas(const engine::Scene& scene, const CampaignData& campaign);
};
