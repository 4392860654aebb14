/*
 * When the storage reports a write problem and the game has a window, a routine started at Start
 * waits for loading to finish, pauses briefly and opens a one-button popup.
 */
#include "game/interface/screens/DataFolderNotice.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/screens/StandardPopupHelper.h"

VX_REGISTER_COMPONENT(DataFolderNotice);

namespace {

ProcessedStringPtr TextFor(const std::string& key) {
    // Without a catalogue the placeholder text is used, so the popup can still be shown.
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key)->GetProcessed() : PreProcessedString::Missing()->GetProcessed();
}

}  // namespace

void DataFolderNotice::Start() {
    if (engine::Application::IsHeadless() || !OstervaineCommon::FileSystem::GetWriteProblem()) return;
    StartRoutine(WaitAndTell());
}

engine::Routine DataFolderNotice::WaitAndTell() {
    // Over the first scene, not behind the splash or a loading screen.
    auto settled = engine::WaitUntil([] {
        // A loader that does not exist counts as finished; otherwise a scene run without one would
        // wait forever. Both are looked up anew on each check, so one created later is still
        // respected.
        const SystemLoader* loader = SystemLoader::Instance();
        const GameSceneLoader* scenes = GameSceneLoader::Instance();
        return (!loader || loader->IsLoadComplete()) && (!scenes || !scenes->IsLoadingLevel());
    });
    co_await settled;
    co_await engine::WaitRealSeconds(1.0);
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    // Leaving here keeps m_shown false, so WasShown reports true just when the popup was
    // requested.
    if (!popups) co_return;
    popups->ShowStandardPopupOKOnly(TextFor("system_storage_unwritable_title"),
                                    TextFor("system_storage_unwritable_message"), TextFor("ui_general_ok"), nullptr);
    m_shown = true;
    DebugLogWrapper::Log("[FILESYSTEM] Told the player that nothing of this run will be kept", this);
}
