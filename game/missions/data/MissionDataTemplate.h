// A generator of missions from a seed that also words them: the texts and briefing previews the
// home base shows for one seed and the mission generated from it. A template that words nothing
// answers empty texts and no previews.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/startup/GameModeData.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine

class MissionDataTemplate : public MissionDataTemplateBase {
public:
    virtual ProcessedStringPtr GetTitleText(int32_t, MissionDataBase*) { return ProcessedString::Empty(); }
    virtual ProcessedStringPtr GetBriefingText(int32_t, MissionDataBase*) { return ProcessedString::Empty(); }
    virtual ProcessedStringPtr GetDebriefingObjectiveText(int32_t, MissionDataBase*) {
        return ProcessedString::Empty();
    }
    virtual ProcessedStringPtr GetAdditionalRewardInfo(int32_t, MissionDataBase*) { return ProcessedString::Empty(); }
    virtual engine::Template* GetHologramPreviewObject(int32_t, MissionDataBase*) { return nullptr; }
    virtual ProcessedStringPtr GetHologramPreviewObjectTitle(int32_t, MissionDataBase*) {
        return ProcessedString::Empty();
    }
    virtual engine::Texture* GetHologramPreviewPortrait(int32_t, MissionDataBase*) { return nullptr; }
    virtual void SetHologramPreviewPortraitInUse(int32_t, MissionDataBase*, bool) {}
    // The champion the generated mission sends, for missions whose objective is a champion;
    // empty when it sends none. Its identifier names it in the campaign's champion list.
    virtual std::string GetChampionIdentifier(MissionDataBase*) { return {}; }
};
