#include "game/frontend/audio/MusicRuleInputs.h"

#include "game/awayteam/AwayTeamManager.h"

namespace {
MusicRuleInputs s_default;
MusicRuleInputs* s_installed = nullptr;
}  // namespace

MusicRuleInputs& MusicRuleInputs::Get() { return s_installed ? *s_installed : s_default; }

MusicRuleInputs* MusicRuleInputs::Install(MusicRuleInputs* inputs) {
    MusicRuleInputs* previous = s_installed;
    s_installed = inputs;
    return previous;
}

bool MusicRuleInputs::IsAwayTeamMode() const { return AwayTeamManager::m_isAwayTeamMode; }
