// The one way the game reaches its saves: the system data container and the main campaign
// container, set in the scene. Lives for the whole run. At start-up it loads the system data
// (or creates it) as soon as the file storage is ready.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SystemDataContainer.h"

class SaveTypeAccess : public OstervaineCommon::Singleton<SaveTypeAccess> {
public:
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    SystemDataContainer* GetSystemData() const { return m_systemData.Get(); }
    SaveDataContainer* GetCampaignData() const { return m_mainCampaign.Get(); }
    // The system data record held now, or null without an access object, container or record;
    // with `onlyWhenLoaded`, also null until a load has succeeded.
    static SystemData* CurrentSystemData(bool onlyWhenLoaded = false);

    void SetContainers(SystemDataContainer* systemData, SaveDataContainer* mainCampaign) {
        m_systemData = systemData;
        m_mainCampaign = mainCampaign;
    }

    // Loads the system data; a missing or corrupt file gives new data, a file from a newer build
    // new data that keeps what CopyBase keeps, once the newer file is set aside under
    // c_newerFileSuffix (one copy kept: the last one met). An old development build's file gives
    // new data in memory only: the main menu asks the player before it is written (MakeNewSystemData).
    // Answers the file's outcome, which is also kept for the main menu's holding screen.
    SystemDataContainer::LoadError LoadSystemData();
    // The outcome of a load the start-up ran before the holding screen asked, once; none after.
    std::optional<SystemDataContainer::LoadError> TakeStartupLoadOutcome();
    // New system data, written at once (the old development build's file after the player's OK).
    void MakeNewSystemData();

    static constexpr const char* c_newerFileSuffix = ".newer";

private:
    engine::Routine LoadSystemDataWhenStorageIsReady();

    engine::Handle<SystemDataContainer> m_systemData;
    engine::Handle<SaveDataContainer> m_mainCampaign;
    std::optional<SystemDataContainer::LoadError> m_startupLoadOutcome;
};
