/*
 * Looks through the DLC01 save slots once, at start, and sets the highlight active or inactive
 * from the result. A save made or removed later is not noticed until Start runs on a new instance.
 */
#include "game/frontend/mainmenu/PrandolithSheen.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(PrandolithSheen);

void PrandolithSheen::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_sheen", m_sheen); }

void PrandolithSheen::Start() {
    engine::GameObject* sheen = m_sheen.Get();
    if (!sheen) return;
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* dlc = state ? state->GetGameMode(state->GetGameModeNameDLC01()) : nullptr;
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    bool anySave = false;
    // Without the mode or the campaign container no slot can be looked at, and the highlight is
    // shown as if there were no save. The try block is the loop's body, so a slot whose check
    // throws counts as empty and the search goes on with the next; the first save found ends it.
    if (dlc && campaign)
        for (int32_t i = 0; i < campaign->GetNumSlots() && !anySave; ++i) try {
                anySave = OstervaineCommon::FileSystem::Exists(
                    SaveDataContainer::FormatSlotFilename(dlc->GetSaveGameFormat(), i));
            } catch (const std::exception&) {}
    sheen->SetActive(!anySave);
}
