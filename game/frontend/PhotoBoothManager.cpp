/*
 * Makes a picture of the ship and crew for a save slot and serves such pictures back.
 * UpdateShipAndCrewPhoto starts a photo or notes one to follow; StartPhoto has the booth draw into
 * a pooled texture and asks for its pixels; Update polls until they arrive, then caches and writes
 * them as a PNG. m_entry marks a photo under way, and Finish ends it on success and failure alike.
 * LoadShipAndCrewPhoto answers from the same cache, then from the file, and otherwise with the
 * default image.
 */
#include "game/frontend/PhotoBoothManager.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frontend/ShipAndCrewPhotoBooth.h"

using OstervaineCommon::TexturePool;

VX_REGISTER_COMPONENT(PhotoBoothManager);

PhotoBoothManager::PhotoBoothManager() = default;

PhotoBoothManager::~PhotoBoothManager() {
    // A photo may still be under way, and its texture's hold has to be given back as Finish would
    // do.
    if (m_entry) m_entry->StopUsePermanent();
}

void PhotoBoothManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipCrewPhotoBooth", m_shipCrewPhotoBooth);
    engine::Field(v, "m_crewPhotoFilenameFormat", m_crewPhotoFilenameFormat);
    engine::Field(v, "m_defaultShipAndCrewImage", m_defaultShipAndCrewImage);
}

std::string PhotoBoothManager::GetShipAndCrewPhotoName(int32_t slot) const {
    // The main campaign's photos carry the slot alone, another mode's its identifier before it.
    std::string mode;
    if (CurrentGameState* state = CurrentGameState::Instance()) {
        GameMode* current = state->GetCurrentGameMode();
        if (current && current != state->GetMainGameMode()) mode = current->GetIdentifierName();
    }
    // With a format of "crew{0}.png", slot 3 gives crew3.png in the main campaign and crewAb3.png
    // in a mode identified as Ab.
    const std::string part = mode + std::to_string(slot);
    std::string name = m_crewPhotoFilenameFormat;
    // The search goes on behind the inserted text, so an identifier that itself contains the
    // marker cannot make the loop endless.
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + part.size()))
        name.replace(at, 3, part);
    return name;
}

void PhotoBoothManager::UpdateShipAndCrewPhoto() {
    // Nothing draws in a headless game, so a photo asked for there could only be given up.
    if (engine::Application::IsHeadless()) return;
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (!campaign) return;
    // The slot and mode of this request, whenever it is drawn.
    const std::string fileName = GetShipAndCrewPhotoName(campaign->GetCurrentSlot());
    // One photo is made at a time. A later request leaves only its file name, replacing one
    // already waiting, and Finish starts it.
    if (m_entry) {
        // A second save in the frame that asked shows the same crew and ship: one picture does.
        if (fileName != m_fileName || engine::Time::FrameCount() != m_requestFrame) m_pendingFileName = fileName;
        return;
    }
    StartPhoto(fileName);
}

void PhotoBoothManager::StartPhoto(const std::string& fileName) {
    ShipAndCrewPhotoBooth* booth = m_shipCrewPhotoBooth.Get();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    TexturePool* pool = TexturePool::Instance();
    // Nothing has changed yet, so m_entry stays empty and a later request can start afresh.
    if (!booth || !save || !pool) return;
    // The token stands in as the texture's owner. The booth is given it first, and the pool then
    // finds the texture by it, so it has to live as long as the photo does.
    m_token = std::make_unique<OstervaineCommon::TextureOwner>();
    booth->UpdateFor(save->GetAllCrew(), save->GetShipUpgradeData(), *m_token, c_photoSize, c_photoSize);
    m_entry = pool->GetAssociatedTexture(*m_token);
    if (!m_entry) return;
    m_entry->Use();
    // Asked for before the booth has drawn; Update looks for the result only once the entry is
    // ready.
    if (engine::RenderTexture* texture = m_entry->GetRenderTexture()) texture->RequestReadPixels();
    m_fileName = fileName;
    m_requestFrame = engine::Time::FrameCount();
    m_framesWaited = 0;
    m_framesReady = 0;
}

void PhotoBoothManager::Update() {
    if (!m_entry) return;
    // The entry can outlive its texture, so both are checked again each frame.
    engine::RenderTexture* texture = m_entry->GetTexture() ? m_entry->GetRenderTexture() : nullptr;
    if (!texture || !m_shipCrewPhotoBooth) {
        engine::Log::Warning("The save-slot photo \"" + m_fileName + "\" was not made: its picture went away");
        Finish();
        return;
    }
    // Drawing and reading back have separate counters, so a slow drawing does not use up the
    // frames allowed for the pixels.
    if (!m_entry->IsReady()) {
        if (++m_framesWaited > c_maxFramesForPhoto) {
            engine::Log::Warning("The save-slot photo \"" + m_fileName + "\" was not made: the booth did not draw it");
            Finish();
        }
        return;
    }
    const std::vector<uint8_t>* pixels = texture->GetReadPixels();
    if (!pixels) {
        if (++m_framesReady > c_maxFramesForPixels) {
            engine::Log::Warning("The save-slot photo \"" + m_fileName + "\" was not made: its pixels were not read");
            Finish();
        }
        return;
    }
    std::string error;
    if (auto png = engine::PngWriter::Encode(texture->GetWidth(), texture->GetHeight(), *pixels, &error)) {
        // Cached before the write, so the new picture is shown in this session even when the file
        // cannot be written.
        Cache(m_fileName, texture->GetWidth(), texture->GetHeight(), *pixels);
        try {
            OstervaineCommon::FileSystem::WriteAllBytes(m_fileName, *png);
        } catch (const std::exception& e) {
            engine::Log::Error("The save-slot photo \"" + m_fileName + "\" could not be written: " + e.what());
        }
    } else {
        engine::Log::Error("The save-slot photo \"" + m_fileName + "\" could not be encoded: " + error);
    }
    Finish();
}

// Needs a photo under way, as m_entry is used unchecked. The hold is given up before the pool is
// told to clear its permanent textures. Pointers to the texture or its pixels must not be used
// after this call.
void PhotoBoothManager::Finish() {
    m_entry->StopUsePermanent();
    m_entry.reset();
    m_token.reset();
    if (TexturePool* pool = TexturePool::Instance()) pool->ClearPermanentTextures();
    if (m_pendingFileName) {
        // Copied out because StartPhoto takes a reference, which would dangle once the optional is
        // reset. The reset comes first so that the same name is not started again later.
        const std::string next = *m_pendingFileName;
        m_pendingFileName.reset();
        StartPhoto(next);
    }
}

void PhotoBoothManager::Cache(const std::string& fileName, int32_t width, int32_t height,
                              const std::vector<uint8_t>& pixels) {
    auto picture = std::make_unique<engine::Texture>();
    picture->SetName(fileName);
    // Pixels that the texture refuses leave an earlier picture of that name in the cache.
    if (!picture->SetPixels(width, height, pixels)) return;
    picture->SetWrapMode(engine::TextureWrapMode::Clamp);
    // The cache owns the picture. Storing the same name again destroys the earlier one, so a
    // pointer from LoadShipAndCrewPhoto lasts only until then.
    m_cachedSaveSlotPictures[fileName] = std::move(picture);
}

const engine::Texture* PhotoBoothManager::LoadShipAndCrewPhoto(int32_t slot) {
    const std::string fileName = GetShipAndCrewPhotoName(slot);
    if (auto cached = m_cachedSaveSlotPictures.find(fileName); cached != m_cachedSaveSlotPictures.end())
        return cached->second.get();
    // A slot without a photo is an ordinary case and gives no warning.
    if (!OstervaineCommon::FileSystem::Exists(fileName)) return m_defaultShipAndCrewImage;
    std::optional<std::vector<uint8_t>> bytes = OstervaineCommon::FileSystem::ReadAllBytes(fileName);
    std::string error;
    // Each failed check leaves its reason in error and falls through to the shared warning below;
    // only a decoded picture returns from inside the chain.
    if (!bytes) {
        error = "it cannot be read";
    } else if (bytes->size() > c_maxPictureBytes) {
        error = "it is larger than " + std::to_string(c_maxPictureBytes) + " bytes";
    } else if (auto size = engine::PngImage::ReadSize(*bytes); !size) {
        error = "it is not a PNG picture";
    } else if (size->first > c_maxPictureSide || size->second > c_maxPictureSide) {
        // Refused from its header, before the decoder allocates for it.
        error = "its header claims " + std::to_string(size->first) + " by " + std::to_string(size->second) + " pixels";
    } else if (std::optional<engine::PngImage> image = engine::PngImage::Decode(*bytes, &error)) {
        Cache(fileName, image->GetWidth(), image->GetHeight(), image->GetPixels());
        // Cache may have refused the pixels, so the entry is looked for before it is used; a bare
        // index would add an empty one that later calls would return as null.
        return m_cachedSaveSlotPictures.count(fileName) ? m_cachedSaveSlotPictures[fileName].get()
                                                        : m_defaultShipAndCrewImage;
    }
    // Shown as the default and tried again at the next ask; the file stays as it is.
    if (m_reportedPictures.insert(fileName).second)
        engine::Log::Warning("The save-slot picture \"" + fileName + "\" shows the default: " + error);
    return m_defaultShipAndCrewImage;
}
