// Keeps the save-slot photo: each campaign save asks for a new photo of the slot's crew and ship,
// which the ship-and-crew booth draws at 256 by 256 some frames later and this writes as a PNG
// file through the file storage. A request while one is being made is dropped; the running one
// completes. The file is named for the slot and game mode of the save that asked, when it asked.
//
// A photo that never arrives (no booth, or nothing on screen reads pictures back, as without a
// window) is given up after a while, so later saves get photos again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipAndCrewPhotoUpdater.h"

class ShipAndCrewPhotoBooth;

class PhotoBoothManager final : public ShipAndCrewPhotoUpdater {
public:
    static constexpr int32_t c_photoSize = 256;
    // Frames to wait for the booth's picture, and for its pixels once the booth is done.
    static constexpr int32_t c_maxFramesForPhoto = 600;
    static constexpr int32_t c_maxFramesForPixels = 30;

    PhotoBoothManager();
    ~PhotoBoothManager() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void UpdateShipAndCrewPhoto() override;
    bool IsProcessing() const { return m_entry != nullptr; }
    // The file of a slot's photo in the current game mode.
    std::string GetShipAndCrewPhotoName(int32_t slot) const;

    engine::Handle<ShipAndCrewPhotoBooth> m_shipCrewPhotoBooth;
    std::string m_crewPhotoFilenameFormat = "Veltranix_ShipAndCrewPhoto_{0}.png";

private:
    void Finish();

    std::unique_ptr<OstervaineCommon::TextureOwner> m_token;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_entry;
    std::string m_fileName;
    int32_t m_framesWaited = 0;
    int32_t m_framesReady = 0;
};
