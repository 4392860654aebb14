// The start-up step that takes the game's content bundles out of the store's asset packs and
// hands each to the bundle manager under its pack's name, in place of the bundle files of the
// streaming folder. Whether asset packs are used at all is one process-wide switch, off unless a
// build turns it on before start-up; while it is off the component does nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"

class AssetPackService;

class AssetPackManager : public OstervaineCommon::Singleton<AssetPackManager>, public LoadableSystem {
public:
    static bool IsEnabled() { return s_enabled; }
    static void SetEnabled(bool enabled) { s_enabled = enabled; }

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsLoadComplete() override { return m_isDoneLoading; }
    // Queues the fast-follow packs, then the install-time packs the store holds.
    void StartLoad() override;
    // Starts one more retrieval routine over the shared queue: one more pack is taken up per frame.
    void ContinueLoad() override;
    std::string GetName() override { return "Asset Pack Loader"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    void SetAssetPackService(std::shared_ptr<AssetPackService> service) { m_service = std::move(service); }
    void SetPackNames(std::vector<std::string> installTime, std::vector<std::string> fastFollow);

private:
    engine::Routine RetrieveQueuedPacks();
    void CountAnswered();

    static bool s_enabled;

    std::vector<std::string> m_installtimeAssetPackNameList;
    std::vector<std::string> m_fastfallowAssetPackNameList;
    std::deque<std::string> m_assetBundleQueue;
    int32_t m_totalItemsToLoad = 0;
    int32_t m_currentItemsLoaded = 0;
    bool m_isDoneLoading = false;
    std::shared_ptr<AssetPackService> m_service;
};
