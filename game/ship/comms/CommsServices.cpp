/*
 * Supplies the defaults that need code, and the lookup that falls back to one shared quiet
 * instance, so callers need no null check.
 */
#include "game/ship/comms/CommsServices.h"

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/comms/CommsStation.h"

namespace {
CommsServices s_quiet;
}  // namespace

CommsStation* CommsServices::GetCommsStation() { return engine::SceneSlot<CommsStation>::FindActive(); }

// Without save access, a campaign container or loaded data, the hack goes uncounted.
void CommsServices::IncreaseHackCounter() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* save = campaign ? campaign->GetData() : nullptr) save->IncreaseHackCounter();
}

// The largest float means no spawn is reported.
float CommsServices::TakeIncomingTime() { return std::numeric_limits<float>::max(); }

CommsServices& CommsServices::Find() {
    CommsServices* found = engine::SceneSlot<CommsServices>::FindActive();
    return found ? *found : s_quiet;
}
