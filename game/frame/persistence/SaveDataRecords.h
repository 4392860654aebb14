// The records a campaign save nests: a news item for the base's news screen, a snapshot of ship
// and crew at a first completion, and the saved part of a finished mission's debriefing. Crew and
// ship inside them are deep copies, never the campaign's own records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

namespace engine {
class Texture;
}
namespace OstervaineCommon {
class TextureOwner;
}

using CrewList = std::vector<std::unique_ptr<CrewMemberData>>;

// Deep copies of every member, in order.
CrewList CopyCrewList(const CrewList& crew);

class SerialisedTVItem {
public:
    SerialisedTVItem();
    SerialisedTVItem(SerialisedTVItem&&) noexcept;
    SerialisedTVItem& operator=(SerialisedTVItem&&) noexcept;
    ~SerialisedTVItem();

    std::string m_catalogueItemIdentifier;
    ShipUpgradeData m_shipDataSubstitute;
    std::unique_ptr<CrewMemberData> m_crewMemberDataSubstitute;
    std::optional<CrewList> m_fullCrewDataSubstitute;
    std::optional<std::string> m_championIdentifier;
    int32_t m_expiry = 0;

    void VisitSaveFields(SaveFieldVisitor& v);
    // The photo of the stored crew and ship (nothing without a full crew): the texture pool's
    // texture for this entry, asked of the photo booth at 512 by 256 first when there is none. It
    // may still be rendering; nullptr without a booth.
    engine::Texture* GetShipAndCrewPhoto();

private:
    // This entry's identity in the texture pool, made on first need.
    std::unique_ptr<OstervaineCommon::TextureOwner> m_photoOwner;
};

class FirstCompletionDetails {
public:
    FirstCompletionDetails() = default;
    FirstCompletionDetails(FirstCompletionDetails&&) noexcept = default;
    FirstCompletionDetails& operator=(FirstCompletionDetails&&) noexcept = default;

    std::optional<std::string> m_missionReference;
    std::optional<std::string> m_championReference;
    bool m_isChampionDefeat = false;
    ShipUpgradeData m_shipUsedToComplete;
    CrewList m_crewUsedToComplete;

    void VisitSaveFields(SaveFieldVisitor& v);
};

// What the campaign file keeps of a finished mission's debriefing.
class DebriefingState {
public:
    DebriefingState() = default;
    DebriefingState(DebriefingState&&) noexcept = default;
    DebriefingState& operator=(DebriefingState&&) noexcept = default;

    CrewList m_deadCrew;
    bool m_missionComplete = false;
    bool m_shipDestroyed = false;

    void VisitSaveFields(SaveFieldVisitor& v);
};
