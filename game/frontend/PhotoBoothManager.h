// Keeps the save-slot photo: each campaign save asks for a new photo of the slot's crew and ship,
// which the ship-and-crew booth draws at 256 by 256 some frames later and this writes as a PNG
// file through the file storage. The file is named for the slot and game mode of the save that
// asked, when it asked; a request while one is being made runs once more after it (so the last
// save's crew is the one pictured), unless it comes in the same frame for the same file. Pictures read back for the slot screen are kept by file name;
// a missing or unreadable file shows the default picture, which is not kept, so a later save shows.
//
// A photo that never arrives (no booth, or nothing on screen reads pictures back, as without a
// window) is given up after a while, so later saves get photos again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipAndCrewPhotoUpdater.h"

namespace engine {
class Texture;
}
class ShipAndCrewPhotoBooth;

class PhotoBoothManager final : public ShipAndCrewPhotoUpdater {
public:
    static constexpr int32_t c_photoSize = 256;
    // Slot pictures larger than this on a side, or files over the byte cap, are refused unread.
    static constexpr int32_t c_maxPictureSide = 1024;
    static constexpr size_t c_maxPictureBytes = 8u << 20;
    // Frames to wait for the booth's picture, and for its pixels once the booth is done.
    static constexpr int32_t c_maxFramesForPhoto = 600;
    static constexpr int32_t c_maxFramesForPixels = 30;

    PhotoBoothManager();
    ~PhotoBoothManager() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void UpdateShipAndCrewPhoto() override;
    const engine::Texture* LoadShipAndCrewPhoto(int32_t slot) override;
    bool IsProcessing() const { return m_entry != nullptr; }
    bool IsRequestPending() const { return m_pendingFileName.has_value(); }
    // The file of a slot's photo in the current game mode.
    std::string GetShipAndCrewPhotoName(int32_t slot) const;

    engine::Handle<ShipAndCrewPhotoBooth> m_shipCrewPhotoBooth;
    std::string m_crewPhotoFilenameFormat = "Veltranix_ShipAndCrewPhoto_{0}.png";
    engine::Texture* m_defaultShipAndCrewImage = nullptr;

private:
    void StartPhoto(const std::string& fileName);
    void Finish();
    void Cache(const std::string& fileName, int32_t width, int32_t height, const std::vector<uint8_t>& pixels);

    std::unique_ptr<OstervaineCommon::TextureOwner> m_token;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_entry;
    std::string m_fileName;
    int64_t m_requestFrame = -1;
    std::optional<std::string> m_pendingFileName;
    std::map<std::string, std::unique_ptr<engine::Texture>> m_cachedSaveSlotPictures;
    std::set<std::string> m_reportedPictures;
    int32_t m_framesWaited = 0;
    int32_t m_framesReady = 0;
};
