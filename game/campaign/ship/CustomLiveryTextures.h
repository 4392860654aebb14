// The liveries the player paints: per livery class a number of image slots, each a small texture in
// memory and one PNG file in the save storage. It loads every slot at start-up (a start-up step, one
// image a frame) and again whenever the system data reloads; the main menu asks for an instant
// load. A reload keeps each slot's texture object and has the campaign ship's composed livery
// drawn again. Livery items named "CUSTOM_" + class + index show these textures, and the pixel editor
// saves a painted one back through SetCustomLivery.
//
// A file is read only when its header says at most 512 pixels a side and the file is small; a
// refused or broken file shows the transparent blank, is logged once and stays on disk, and is set
// aside under a new name before the player's first save over that slot.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/startup/LoadableSystem.h"

namespace engine {
class Texture;
}

class CustomLiveryTextures : public OstervaineCommon::Singleton<CustomLiveryTextures>, public LoadableSystem {
public:
    struct CustomLiveryClass {
        int32_t m_x = 64;
        int32_t m_y = 64;
        int32_t m_numLiveriesOfType = 0;
        std::string m_filenameFormat;
        std::string m_customRef;
        void VisitFields(engine::FieldVisitor& v);
    };

    static constexpr int32_t c_maxSide = 512;
    static constexpr size_t c_maxFileBytes = 4u << 20;
    static constexpr const char* c_setAsideSuffix = ".unreadable";

    CustomLiveryTextures();
    ~CustomLiveryTextures() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isLoaded; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "CustomLiveryTextures"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    void ReloadNewSave();
    void RefreshInstant();
    // Nullptr for a class or slot the store does not hold.
    engine::Texture* GetCustomLivery(const std::string& customRef, int32_t index) const;
    // The last class of that reference's image size; (64, 64) when none has it.
    std::pair<float, float> GetSize(const std::string& customRef) const;
    // Writes the painted picture to the slot's file and shows it in the slot's texture (the same
    // object, so every model showing it changes). False when the class or slot is unknown, or the
    // write failed (logged): the slot then holds what its file holds.
    bool SetCustomLivery(const engine::Texture& painted, const std::string& customRef, int32_t index);
    static std::string FileName(const std::string& format, int32_t index);

    std::vector<CustomLiveryClass> m_liveryClasses;

private:
    engine::Routine Refresh();
    std::unique_ptr<engine::Texture> LoadSlot(const CustomLiveryClass& liveryClass, int32_t index,
                                              const std::vector<uint8_t>& blank);
    void StopRefresh();
    void KeepInSlot(const std::string& customRef, int32_t index, std::unique_ptr<engine::Texture> loaded);
    void DropSlotsFrom(const std::string& customRef, int32_t count);
    void RedrawCampaignShipLivery();
    // To the system data's reloads, once the save access exists.
    void Subscribe();
    const CustomLiveryClass* LastClass(const std::string& customRef) const;

    std::map<std::string, std::vector<std::unique_ptr<engine::Texture>>> m_loadedCustomLiveries;
    bool m_isLoaded = false;
    engine::RoutineId m_refresh = 0;
    bool m_subscribed = false;
    bool m_loadAsked = false;
    // Files refused since start-up: logged once, set aside before a save writes over them.
    std::set<std::string> m_refusedFiles;
};
