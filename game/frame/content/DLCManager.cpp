/*
 * Loads content packs in a routine spread over frames and keeps their assets for lookup by pack
 * and name. Update tries to start ContentLoad while a reload is required and none runs;
 * ContentLoad walks the search list and awaits LoadPack, which opens the bundle and awaits
 * LoadAssets to index it. A pack counts as installed when all of that is done, and both lookups
 * and the update event depend on it. The reload question is a separate path that ends in a change
 * to the main menu.
 */
#include "game/frame/content/DLCManager.h"

#include <algorithm>

#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/content/DLCCatalogueLoader.h"
#include "game/frame/content/DLCManagerServices.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(DLCManager);

namespace {
const std::string c_prefix = "[DLC MANAGER] ";
}  // namespace

DLCManager::DLCManager() = default;
DLCManager::~DLCManager() = default;

void DLCManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_searchForDLCPacks", m_searchForDLCPacks);
    engine::Field(v, "m_loadingDLCPopup", m_loadingDLCPopup);
}

IPopupQueue* DLCManager::FindPopupQueue() { return engine::SceneSlot<IPopupQueue>::FindActive(); }

void DLCManager::Update() {
    if (m_requiresReload && !m_isLoading) DoContentLoad();
}

void DLCManager::DoContentLoad() {
    SystemLoader* loader = SystemLoader::Instance();
    if (!loader || !loader->IsLoadComplete()) return;
    // Checked just before the routine starts; the loading popup that the load itself queues does
    // not stop it later.
    if (IPopupQueue* popups = FindPopupQueue(); popups && popups->IsShowingOrQueuedPopup()) return;
    StartRoutine(ContentLoad());
}

engine::Routine DLCManager::ContentLoad() {
    // DoContentLoad does not look at m_isLoading, so a routine started while another runs has to
    // end here.
    if (m_isLoading || !m_requiresReload) co_return;
    m_isLoading = true;
    while (m_requiresReload) {
        // Cleared before the pass, so that setting it during the pass leads to another one.
        m_requiresReload = false;
        // By index: the list is the scene's and stays put, but a handler could add to it.
        for (size_t i = 0; i < m_searchForDLCPacks.size(); ++i) {
            const std::string name = m_searchForDLCPacks[i];
            if (IsInstalled(name)) continue;
            {
                engine::Routine load = LoadPack(name);
                co_await load;
            }
            co_await engine::NextFrame();
            // LoadPack gives no result: a pack that is missing or cannot be opened shows by not
            // being installed, and raises no event.
            if (IsInstalled(name)) {
                DebugLogWrapper::Log(c_prefix + "Loaded: " + name, this);
                OnDLCUpdate.Invoke(name);
            }
            co_await engine::NextFrame();
        }
    }
    if (!m_versionInfo.empty()) DebugLogWrapper::Log(c_prefix + "Content versions: " + GetVersionInfoLong(), this);
    ShowDLCLoadingPopup(false);
    m_isLoading = false;
}

// Takes the name by value, because a coroutine keeps its own copy across suspensions, where a
// reference could outlive its string.
engine::Routine DLCManager::LoadPack(std::string packName) {
    const std::string path = engine::Application::GetStreamingAssetsPath().generic_string() + "/" + packName;
    DebugLogWrapper::Log(c_prefix + "Looking for AB: " + path, this);
    if (!AssetBundle::Exists(path)) co_return;
    // Comes after the file check, so searching for packs that are absent shows no popup.
    ShowDLCLoadingPopup(true);
    DebugLogWrapper::Log(c_prefix + "Found AB: " + path, this);
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
    if (!bundle) co_return;
    DebugLogWrapper::Log(c_prefix + "Loaded AB: " + path, this);
    {
        engine::Routine load = LoadAssets(packName, *bundle);
        co_await load;
    }
    // The bundle moves to the manager once LoadAssets has finished with its reference to it. The
    // name is entered last, so IsInstalled stays false until the assets are indexed.
    m_allLoadedBundles.push_back(std::move(bundle));
    m_currentInstalledDLCs.push_back(packName);
}

engine::Routine DLCManager::LoadAssets(std::string packName, AssetBundle& bundle) {
    ShowDLCLoadingPopup(true);
    std::shared_ptr<AssetBundleRequest> request = bundle.LoadAllAssetsAsync(typeid(engine::Asset));
    {
        engine::WaitAsync loaded(*request);
        co_await loaded;
    }
    DebugLogWrapper::Log("[XBDLC] LOADED THAT AB", this);

    std::map<std::string, engine::Asset*>& named = m_allObjectsNamed[packName];
    named.clear();
    auto version = std::find_if(m_versionInfo.begin(), m_versionInfo.end(),
                                [&](const auto& entry) { return entry.first == packName; });
    if (version == m_versionInfo.end()) version = m_versionInfo.insert(m_versionInfo.end(), {packName, ""});
    // Stands until a text asset named DLCVersionNumber replaces it, even with an empty text;
    // without one the pack reads [UNSET].
    version->second = c_unsetVersion;

    for (engine::Asset* asset : request->GetAssets()) {
        // On a repeated name the later asset takes the place of the earlier one.
        named[asset->GetName()] = asset;
        if (asset->GetName() == c_versionAssetName) {
            if (auto* text = dynamic_cast<engine::TextAsset*>(asset)) version->second = text->GetText();
        }
        if (auto* loader = dynamic_cast<DLCCatalogueLoader*>(asset)) {
            // The loop does not suspend, so all the loader's items are gone through in the same
            // frame.
            int32_t index = 0;
            while (!loader->LoadIsDone(index)) ++index;
        }
    }
}

void DLCManager::ShowDLCLoadingPopup(bool show) {
    IPopupQueue* popups = FindPopupQueue();
    // LoadPack and LoadAssets both ask to show it; the second call changes nothing, so one popup
    // stays up across the packs until ContentLoad hides it.
    if (!popups || show == m_isShowingDLCLoadingPopup) return;
    if (show) {
        m_loadingPopup =
            m_loadingDLCPopup ? popups->QueuePopup(*m_loadingDLCPopup) : engine::Handle<engine::GameObject>();
    } else {
        // Only the loading popup: whatever else became current meanwhile stays up.
        if (m_loadingPopup) popups->DismissPopup(m_loadingPopup);
        m_loadingPopup.Reset();
    }
    m_isShowingDLCLoadingPopup = show;
}

void DLCManager::DoDLCReloadCheck() {
    if (!m_requiresReload || m_reloadDeferred) return;
    IPopupQueue* popups = FindPopupQueue();
    if (!popups || popups->IsShowingOrQueuedPopup()) return;
    // The callbacks go out with the request and could be run after this manager is gone, so they
    // hold a handle and check it instead of using a raw this.
    engine::Handle<DLCManager> self(this);
    TwoButtonPopupRequest request;
    request.m_messageKey = "consolesystem_new_dlc";
    request.m_confirmKey = "consolesystem_new_dlc_yes";
    request.m_cancelKey = "consolesystem_new_dlc_no";
    request.m_confirmIsDefault = true;
    request.m_onConfirm = [self] {
        if (DLCManager* manager = self.Get()) manager->AcceptReload();
    };
    request.m_onCancel = [self] {
        if (DLCManager* manager = self.Get()) manager->m_reloadDeferred = true;
    };
    m_reloadQuestion = popups->QueueTwoButtonPopup(request);
}

void DLCManager::AcceptReload() {
    m_reloadDeferred = true;
    if (IPopupQueue* popups = FindPopupQueue(); popups && m_reloadQuestion) popups->DismissPopup(m_reloadQuestion);
    m_reloadQuestion.Reset();
    IMissionInProgress* mission = engine::SceneSlot<IMissionInProgress>::FindActive();
    // No active mission manager counts as no mission. While a mission is being played the campaign
    // is not saved here.
    if (!mission || !mission->HasCurrentMission()) {
        SaveTypeAccess* saves = SaveTypeAccess::Instance();
        if (SaveDataContainer* campaign = saves ? saves->GetCampaignData() : nullptr) campaign->Save();
    }
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->LoadToScene("MainMenu");
}

bool DLCManager::IsInstalled(const std::string& packName) const {
    return std::find(m_currentInstalledDLCs.begin(), m_currentInstalledDLCs.end(), packName) !=
           m_currentInstalledDLCs.end();
}

engine::Asset* DLCManager::LoadAssetFromBundle(const std::string& bundleName, const std::string& assetName,
                                               const std::type_info& type) const {
    if (!IsInstalled(bundleName)) return nullptr;
    auto pack = m_allObjectsNamed.find(bundleName);
    if (pack == m_allObjectsNamed.end()) return nullptr;
    auto asset = pack->second.find(assetName);
    // The end test comes first, as asset->second must not be read at the end. An asset of the
    // right name but another type gives nullptr too.
    if (asset == pack->second.end() || !engine::TypeNames::IsInstanceOf(*asset->second, type)) return nullptr;
    return asset->second;
}

std::string DLCManager::GetVersionInfo(const std::string& abName) const {
    for (const auto& [pack, text] : m_versionInfo)
        if (pack == abName) return text;
    return {};
}

std::string DLCManager::GetVersionInfoLong() const {
    std::string info;
    for (const auto& [pack, text] : m_versionInfo) {
        auto it = std::find(m_searchForDLCPacks.begin(), m_searchForDLCPacks.end(), pack);
        // The index is the place in the search list as it is now, not the load order: texts 3 and
        // 5 for packs at 0 and 2 give "[0:3][2:5]".
        int index = it == m_searchForDLCPacks.end() ? -1 : static_cast<int>(it - m_searchForDLCPacks.begin());
        info += "[" + std::to_string(index) + ":" + text + "]";
    }
    return info;
}
