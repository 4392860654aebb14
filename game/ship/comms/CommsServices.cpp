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

CommsStation* CommsServices::GetCommsStation() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<CommsStation>() : nullptr;
}

void CommsServices::IncreaseHackCounter() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* save = campaign ? campaign->GetData() : nullptr) save->IncreaseHackCounter();
}

float CommsServices::TakeIncomingTime() { return std::numeric_limits<float>::max(); }

CommsServices& CommsServices::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    CommsServices* found = runtime ? runtime->FindObjectOfType<CommsServices>() : nullptr;
    return found ? *found : s_quiet;
}
