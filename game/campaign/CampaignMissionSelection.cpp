// The choice of missions the home base offers (CampaignData::GetMissionSelection): passes that
// each move one candidate into the selection, drawing from the shared random source.
#include <algorithm>
#include <functional>

#include "engine/math/SharedRandom.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/frame/persistence/SaveData.h"

namespace {

using Missions = std::vector<CampaignMissionData*>;
using Predicate = std::function<bool(const CampaignMissionData&)>;

class Selection {
public:
    Selection(const SaveData& save) : m_save(save) {}

    int32_t Since(const CampaignMissionData& m) const { return m_save.GetNumMissionsSince(m.GetUniqueReference()); }
    bool IsCompleted(const CampaignMissionData& m) const {
        const std::vector<std::string>& done = m_save.GetCompletedMissions();
        return std::find(done.begin(), done.end(), m.GetUniqueReference()) != done.end();
    }
    bool AllCompleted(const std::vector<std::string>& references) const {
        const std::vector<std::string>& done = m_save.GetCompletedMissions();
        return std::all_of(references.begin(), references.end(),
                           [&](const std::string& r) { return std::find(done.begin(), done.end(), r) != done.end(); });
    }
    bool AnyCompleted(const std::vector<std::string>& references) const {
        return std::any_of(references.begin(), references.end(),
                           [&](const std::string& r) { return AllCompleted({r}); });
    }

    // Moves `from[index]` to the end of the selection.
    void Move(Missions& from, size_t index) {
        chosen.push_back(from[index]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Moves a uniformly drawn candidate that passes `which`; false when none passes.
    bool MoveRandom(Missions& from, const Predicate& which) {
        std::vector<size_t> matching;
        for (size_t i = 0; i < from.size(); ++i)
            if (which(*from[i])) matching.push_back(i);
        if (matching.empty()) return false;
        const int32_t pick = engine::SharedRandom::Range(0, static_cast<int32_t>(matching.size()));
        Move(from, matching[static_cast<size_t>(pick)]);
        return true;
    }
    // A random one strictly below the list's mean risk; equal risks move nothing.
    void LowRiskPass(Missions& from) {
        if (from.empty()) return;
        float sum = 0.0f;
        for (const CampaignMissionData* m : from) sum += static_cast<float>(m->GetRiskValue());
        const float mean = sum / static_cast<float>(from.size());
        MoveRandom(from, [mean](const CampaignMissionData& m) { return static_cast<float>(m.GetRiskValue()) < mean; });
    }
    // A random one not played lately, or a generated one. False when the passes should end: none
    // qualifies and the selection already holds more than `enough`.
    bool FillPass(Missions& from, size_t enough) {
        if (MoveRandom(from, [this](const CampaignMissionData& m) { return Since(m) > 1 || m.IsDynamic(); }))
            return true;
        if (chosen.size() > enough) return false;
        MoveRandom(from, [](const CampaignMissionData&) { return true; });
        return true;
    }
    // Among the candidates that pass `which`: with a draw of 1 or 2 the least completed (the first
    // among equals), with a draw of 0 a random one. The draw is of 0, 1 or 2, both ends included,
    // so the least-played pick is twice as likely as the random one.
    void LeastPlayedPass(Missions& from, const Predicate& which) {
        std::vector<size_t> matching;
        for (size_t i = 0; i < from.size(); ++i)
            if (which(*from[i])) matching.push_back(i);
        if (matching.empty()) return;
        if (engine::SharedRandom::Range(0, 3) == 0) {
            Move(from,
                 matching[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(matching.size())))]);
            return;
        }
        size_t best = matching.front();
        for (size_t i : matching)
            if (m_save.GetTimesCompleted(from[i]->GetUniqueReference()) <
                m_save.GetTimesCompleted(from[best]->GetUniqueReference()))
                best = i;
        Move(from, best);
    }

    Missions chosen;

private:
    const SaveData& m_save;
};

}  // namespace

std::vector<CampaignMissionData*> CampaignData::NormalSelection(const SaveData& save) const {
    Selection s(save);
    const int32_t research = save.GetResearch();
    Missions ordinary, away;
    for (CampaignMissionData* m : m_runtimeMissions) {
        if (research < m->GetResearchRequiredThreshold()) continue;
        if (m->GetMaximumResearchToShow() != 0 && research >= m->GetMaximumResearchToShow()) continue;
        if (!m->IsValid() || !s.AllCompleted(m->GetMissionCompletionsRequired())) continue;
        if (s.AnyCompleted(m->GetDontShowIfComplete()) || s.Since(*m) < 1 || m->IsChallengeMission()) continue;
        (m->IsAwayTeamMission() ? away : ordinary).push_back(m);
    }

    for (int pass = 0; s.chosen.size() < c_maxOrdinaryOffers && !ordinary.empty(); ++pass) {
        if (pass == 0) {
            // The story's next step: the last critical one not yet completed.
            for (size_t i = ordinary.size(); i-- > 0;) {
                if (ordinary[i]->IsCriticalMission() && !s.IsCompleted(*ordinary[i])) {
                    s.Move(ordinary, i);
                    break;
                }
            }
        } else if (pass == 1) {
            s.LowRiskPass(ordinary);
        } else if (!s.FillPass(ordinary, 2)) {
            break;
        }
    }

    while (!away.empty() && s.chosen.size() < c_maxOffers) {
        if (s.MoveRandom(away, [&s](const CampaignMissionData& m) { return s.Since(m) > 1 || m.IsDynamic(); }))
            continue;
        if (s.chosen.size() > 4) break;
        s.MoveRandom(away, [](const CampaignMissionData&) { return true; });
    }
    return s.chosen;
}

std::vector<CampaignMissionData*> CampaignData::PostGameSelection(const SaveData& save,
                                                                  const std::string& completionMission) const {
    Selection s(save);
    Missions candidates;
    for (CampaignMissionData* m : m_runtimeMissions) {
        if (!m->IsValid() || !m->HasDefeatedEnoughChampions(save) || m->IsBlockedPostGame()) continue;
        if (s.Since(*m) > 1 || m->GetUniqueReference() == completionMission) candidates.push_back(m);
    }
    for (size_t i = candidates.size(); i-- > 0;) {
        if (candidates[i]->GetUniqueReference() == completionMission) {
            s.Move(candidates, i);
            break;
        }
    }

    for (int pass = 0; s.chosen.size() < c_maxOffers && !candidates.empty(); ++pass) {
        switch (pass) {
            case 0:
                s.MoveRandom(candidates, [](const CampaignMissionData& m) { return m.IsCriticalMission(); });
                break;
            case 1:
                s.LeastPlayedPass(candidates, [&s](const CampaignMissionData& m) {
                    return m.IsChallengeMission() && s.Since(m) >= 2;
                });
                break;
            case 2:
                s.LeastPlayedPass(candidates, [&s](const CampaignMissionData& m) {
                    return m.IsAwayTeamMission() && s.Since(m) >= 2;
                });
                break;
            case 3:
                s.LowRiskPass(candidates);
                break;
            default:
                if (!s.FillPass(candidates, 2)) return s.chosen;
        }
    }
    return s.chosen;
}
