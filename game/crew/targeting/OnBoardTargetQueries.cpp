/*
 * Answers gear questions about a character from the components on its game object and from the
 * target registry. Nothing is stored between calls, so each answer reflects the current state, and
 * a missing component gives a neutral result instead of an error.
 */
#include "game/crew/targeting/OnBoardTargetQueries.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

// Walks the opposing team's list and stops at the first finder aimed at this character. A
// character on any team but the enemy one is checked against the enemies. Empty handles and
// targets without a finder are skipped.
bool OnBoardTargetQueries::IsTargetedByEnemy(const CharacterAvatar& character) const {
    const OnBoardTargetManager* registry = OnBoardTargetManager::Instance();
    const OnBoardTarget* mine = character.GetGameObject().GetComponent<OnBoardTarget>();
    if (!registry || !mine) return false;
    const OnBoardTarget::TargetTeam others = mine->GetTeam() == OnBoardTarget::TargetTeam::EnemyTeam
                                                 ? OnBoardTarget::TargetTeam::PlayerTeam
                                                 : OnBoardTarget::TargetTeam::EnemyTeam;
    for (const engine::Handle<OnBoardTarget>& entry : registry->GetTargetsFor(others)) {
        const OnBoardTarget* other = entry.Get();
        const OnBoardTargetFinder* finder =
            other ? other->GetGameObject().GetComponent<OnBoardTargetFinder>() : nullptr;
        if (finder && finder->GetCurrentTarget() == mine) return true;
    }
    return false;
}

// Does nothing for a character without an on-board target.
void OnBoardTargetQueries::SetStealthed(CharacterAvatar& character, bool stealthed) {
    if (OnBoardTarget* target = character.GetGameObject().GetComponent<OnBoardTarget>())
        target->SetStealthed(stealthed);
}

float OnBoardTargetQueries::GetTimeSinceLastAttackedOnBoardTarget(const CharacterAvatar& character) const {
    const CharacterInMissionController* controller = character.GetInMissionController();
    // Without a controller the answer is the largest float, so a caller testing for a recent
    // attack finds none.
    return controller ? controller->GetTimeSinceLastAttackedOnBoardTarget() : std::numeric_limits<float>::max();
}
