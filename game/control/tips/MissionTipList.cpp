/*
 * Shared upkeep for a table of tips, without state of its own: the caller passes in its list and
 * its frame counter. Step drives the tips frame by frame, and StoreShownSeconds moves their show
 * time into the save that CampaignSave finds.
 */
#include "game/control/tips/MissionTipList.h"

#include "engine/core/Time.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/screens/TopBarRequest.h"

namespace MissionTipList {

SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

void Step(const Tips& tips, int32_t& frameCounter) {
    const SystemData* system = SaveTypeAccess::CurrentSystemData();
    // While hints are blocked the counter stands still and no show time is added.
    if (system && system->BlockHints()) {
        RemoveAll(tips);
        return;
    }
    int32_t c = ++frameCounter;
    // One look-up for the whole table: the queue does not change while the tips are stepped.
    TopBarRequestQueue* queue = TopBarRequestQueue::Find();
    const TopBarRequest* shownRequest = queue ? queue->GetCurrentlyShownRequest() : nullptr;
    const float deltaTime = static_cast<float>(engine::Time::DeltaTime());
    for (const auto& tip : tips) {
        const bool shown = shownRequest && shownRequest == tip->GetRequest().get();
        // The turn shifts by one tip each frame: with c starting at 5, tips 3, 7 and 11 get the
        // full update, and in the next frame, starting at 6, tips 2, 6 and 10.
        if (c % 4 == 0)
            tip->Update(shown, deltaTime, queue);
        else
            tip->LiteUpdate(shown, deltaTime);
        ++c;
    }
}

void RemoveAll(const Tips& tips) {
    for (const auto& tip : tips) tip->Remove();
}

void StoreShownSeconds(const Tips& tips) {
    SaveData* save = CampaignSave();
    if (!save) return;
    for (const auto& tip : tips) {
        if (tip->GetSecondsShownFor() <= 0.0f) continue;
        save->AddTimeHintShownFor(tip->GetIdentifier(),
                                  save->GetTimeHintShownFor(tip->GetIdentifier()) + tip->GetSecondsShownFor());
    }
}

}  // namespace MissionTipList
