/*
 * Passes the mission's music requests on to the current MusicSelectionRules instance. Each call
 * looks the instance up afresh instead of keeping a pointer to it. Without an instance the call
 * does nothing, and the request is dropped, not queued for rules that appear later.
 */
#include "game/frontend/audio/MissionMusicTriggers.h"

#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/MusicSelectionRules.h"

VX_REGISTER_COMPONENT(MissionMusicTriggers);

void MissionMusicTriggers::SetMusicTrigger(const std::string& trigger, bool raised) {
    MusicSelectionRules* rules = MusicSelectionRules::Instance();
    if (!rules) return;
    // The rules count each trigger, so a caller that raises one twice has to lower it twice before
    // it is off.
    if (raised)
        rules->Trigger(trigger);
    else
        rules->Untrigger(trigger);
}

void MissionMusicTriggers::EndMusicSelection() {
    if (MusicSelectionRules* rules = MusicSelectionRules::Instance()) rules->End();
}

void MissionMusicTriggers::HoldMusicSelection(bool hold) {
    if (MusicSelectionRules* rules = MusicSelectionRules::Instance()) rules->Hold(hold);
}

void MissionMusicTriggers::TriggerHyperjumpMusic(HyperjumpMusic music) {
    MusicSelectionRules* rules = MusicSelectionRules::Instance();
    if (!rules) return;
    // There is no default case: an enumerator added later triggers nothing until it gets a case
    // here.
    switch (music) {
        case HyperjumpMusic::Action:
            rules->TriggerHyperjumpAction();
            break;
        case HyperjumpMusic::Mysterious:
            rules->TriggerHyperjumpMysterious();
            break;
        case HyperjumpMusic::Alien:
            rules->TriggerHyperjumpAlien();
            break;
        case HyperjumpMusic::Standard:
            rules->TriggerHyperjumpStandard();
            break;
        case HyperjumpMusic::Good:
            rules->TriggerHyperjumpGood();
            break;
        case HyperjumpMusic::Hazardous:
            rules->TriggerHyperjumpHazardous();
            break;
    }
}
