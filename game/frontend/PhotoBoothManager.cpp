#include "game/frontend/PhotoBoothManager.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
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
    if (m_entry) m_entry->StopUsePermanent();
}

void PhotoBoothManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipCrewPhotoBooth", m_shipCrewPhotoBooth);
    engine::Field(v, "m_crewPhotoFilenameFormat", m_crewPhotoFilenameFormat);
}

std::string PhotoBoothManager::GetShipAndCrewPhotoName(int32_t slot) const {
    // The main campaign's photos carry the slot alone, another mode's its identifier before it.
    std::string mode;
    if (CurrentGameState* state = CurrentGameState::Instance()) {
        GameMode* current = state->GetCurrentGameMode();
        if (current && current != state->GetMainGameMode()) mode = current->GetIdentifierName();
    }
    const std::string part = mode + std::to_string(slot);
    std::string name = m_crewPhotoFilenameFormat;
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + part.size()))
        name.replace(at, 3, part);
    return name;
}

void PhotoBoothManager::UpdateShipAndCrewPhoto() {
    // Nothing draws in a headless game, so a photo asked for there could only be given up.
    if (m_entry || engine::Application::IsHeadless()) return;
    ShipAndCrewPhotoBooth* booth = m_shipCrewPhotoBooth.Get();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    TexturePool* pool = TexturePool::Instance();
    if (!booth || !save || !pool) return;
    m_token = std::make_unique<OstervaineCommon::TextureOwner>();
    booth->UpdateFor(save->GetAllCrew(), save->GetShipUpgradeData(), *m_token, c_photoSize, c_photoSize);
    m_entry = pool->GetAssociatedTexture(*m_token);
    if (!m_entry) return;
    m_entry->Use();
    if (engine::RenderTexture* texture = m_entry->GetRenderTexture()) texture->RequestReadPixels();
    m_fileName = GetShipAndCrewPhotoName(campaign->GetCurrentSlot());
    m_framesWaited = 0;
    m_framesReady = 0;
}

void PhotoBoothManager::Update() {
    if (!m_entry) return;
    engine::RenderTexture* texture = m_entry->GetTexture() ? m_entry->GetRenderTexture() : nullptr;
    if (!texture || !m_shipCrewPhotoBooth) {
        engine::Log::Warning("The save-slot photo \"" + m_fileName + "\" was not made: its picture went away");
        Finish();
        return;
    }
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

void PhotoBoothManager::Finish() {
    m_entry->StopUsePermanent();
    m_entry.reset();
    m_token.reset();
    if (TexturePool* pool = TexturePool::Instance()) pool->ClearPermanentTextures();
}
