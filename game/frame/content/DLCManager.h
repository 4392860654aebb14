// Finds the downloadable-content packs it is told to search for in the streaming folder, loads
// each one found, indexes all its assets by name, reads its version text "DLCVersionNumber",
// enters the items of its DLCCatalogueLoader assets into their catalogues and raises OnDLCUpdate
// for every pack it loaded, with a loading popup up meanwhile. The content load starts by itself
// on the first frame after start-up has finished with no popup showing or queued; packs once
// installed stay installed. It can also ask the player to return to the main menu to take new
// content in (DoDLCReloadCheck).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Asset;
class Template;
}  // namespace engine

class AssetBundle;
class IPopupQueue;

class DLCManager : public OstervaineCommon::Singleton<DLCManager> {
public:
    static constexpr const char* c_versionAssetName = "DLCVersionNumber";
    static constexpr const char* c_unsetVersion = "[UNSET]";

    DLCManager();
    ~DLCManager() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Starts a content load unless a popup shows or waits, and only once the system loader has
    // loaded everything and no splash screen shows.
    void DoContentLoad();
    // Asks, once, whether to return to the main menu to take new content in.
    void DoDLCReloadCheck();

    // The asset of that name and type from an installed pack, or nullptr.
    engine::Asset* LoadAssetFromBundle(const std::string& bundleName, const std::string& assetName,
                                       const std::type_info& type) const;
    template <class T>
    T* LoadAssetFromBundle(const std::string& bundleName, const std::string& assetName) const {
        return dynamic_cast<T*>(LoadAssetFromBundle(bundleName, assetName, typeid(T)));
    }
    // The pack's version text; empty when it has none or it is empty.
    std::string GetVersionInfo(const std::string& abName) const;
    // "[<index in the search list, -1 when absent>:<version text>]" per pack, in load order.
    std::string GetVersionInfoLong() const;
    const std::vector<std::string>& GetCurrentInstalledDLCs() const { return m_currentInstalledDLCs; }
    bool IsLoading() const { return m_isLoading; }
    bool IsReloadRequired() const { return m_requiresReload; }

    engine::Event<const std::string&> OnDLCUpdate;

    void SetSearchForDLCPacks(std::vector<std::string> packs) { m_searchForDLCPacks = std::move(packs); }
    void SetLoadingPopup(engine::Template* popup) { m_loadingDLCPopup = popup; }

private:
    engine::Routine ContentLoad();
    engine::Routine LoadPack(std::string packName);
    engine::Routine LoadAssets(std::string packName, AssetBundle& bundle);
    void ShowDLCLoadingPopup(bool show);
    void AcceptReload();
    bool IsInstalled(const std::string& packName) const;
    static IPopupQueue* FindPopupQueue();

    std::vector<std::string> m_searchForDLCPacks;
    engine::Template* m_loadingDLCPopup = nullptr;
    std::vector<std::string> m_currentInstalledDLCs;
    std::vector<std::unique_ptr<AssetBundle>> m_allLoadedBundles;
    bool m_requiresReload = true;
    bool m_reloadDeferred = false;
    bool m_isLoading = false;
    bool m_isShowingDLCLoadingPopup = false;
    std::map<std::string, std::map<std::string, engine::Asset*>> m_allObjectsNamed;
    // By pack, in the order the packs were entered.
    std::vector<std::pair<std::string, std::string>> m_versionInfo;
    // The popups this manager asked for, so that it dismisses those and no other.
    engine::Handle<engine::GameObject> m_loadingPopup;
    engine::Handle<engine::GameObject> m_reloadQuestion;
};
