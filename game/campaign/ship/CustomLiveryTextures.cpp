/*
 * Loads, hands out and saves the pictures of custom liveries, one texture per numbered slot of a
 * livery class. A load runs stepwise, from StartLoad through the Refresh routine, or in one go
 * through RefreshInstant; both take a slot through LoadSlot and KeepInSlot, then mark the load
 * complete and redraw the campaign ship's livery. SetCustomLivery goes the other way, from a
 * painted texture to the file and then the slot, and finds a slot only after a load has made it.
 * The set of refused file names links the two directions: LoadSlot fills it and SetCustomLivery
 * acts on it.
 */
#include "game/campaign/ship/CustomLiveryTextures.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/routines/RoutineAwaitables.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(CustomLiveryTextures);

using OstervaineCommon::FileSystem;

namespace {

// The blank vector holds four zero bytes per pixel. If the texture refuses them it still gets the
// class's size.
std::unique_ptr<engine::Texture> Blank(int32_t width, int32_t height, const std::vector<uint8_t>& blank) {
    auto texture = std::make_unique<engine::Texture>();
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    if (!texture->SetPixels(width, height, blank)) texture->SetSize(width, height);
    return texture;
}

}  // namespace

void CustomLiveryTextures::CustomLiveryClass::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_x", m_x);
    engine::Field(v, "m_y", m_y);
    engine::Field(v, "m_numLiveriesOfType", m_numLiveriesOfType);
    engine::Field(v, "m_filenameFormat", m_filenameFormat);
    engine::Field(v, "m_customRef", m_customRef);
}

// Both are defined here because the header only forward-declares engine::Texture, and destroying
// the map of unique_ptr needs the full type.
CustomLiveryTextures::CustomLiveryTextures() = default;
CustomLiveryTextures::~CustomLiveryTextures() = default;

void CustomLiveryTextures::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_liveryClasses", m_liveryClasses);
}

void CustomLiveryTextures::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance()) loader->RegisterLoadableSystem(this);
    // The save access may not exist yet; this then does nothing and StartLoad tries again.
    Subscribe();
}

void CustomLiveryTextures::Subscribe() {
    // Awake and StartLoad both come here, so the flag keeps the handler from being added twice.
    if (m_subscribed) return;
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (SystemDataContainer* system = access ? access->GetSystemData() : nullptr) {
        system->OnDataReloaded.Subscribe(this, &CustomLiveryTextures::ReloadNewSave);
        m_subscribed = true;
    }
}

void CustomLiveryTextures::OnDestroy() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    // The condition groups as (m_subscribed && access), so without a subscription or a save access
    // there is nothing to undo.
    if (SystemDataContainer* system = m_subscribed && access ? access->GetSystemData() : nullptr)
        system->OnDataReloaded.Unsubscribe(this, &CustomLiveryTextures::ReloadNewSave);
}

// Puts the index in place of every {0}: "Livery_A{0}.png" with 3 gives "Livery_A3.png". A format
// without {0} gives the same name for every index.
std::string CustomLiveryTextures::FileName(const std::string& format, int32_t index) {
    std::string name = format;
    const std::string number = std::to_string(index);
    // The search resumes after the digits just written, so each pass moves forward until npos ends
    // it.
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + number.size()))
        name.replace(at, 3, number);
    return name;
}

// An id of 0 means that no routine is running, so this may be called at any time.
void CustomLiveryTextures::StopRefresh() {
    if (m_refresh) StopRoutine(m_refresh);
    m_refresh = 0;
}

void CustomLiveryTextures::StartLoad() {
    m_loadAsked = true;
    Subscribe();
    // An unfinished load is stopped first; otherwise two routines would fill the same slots in
    // turn.
    StopRefresh();
    m_refresh = StartRoutine(Refresh());
}

void CustomLiveryTextures::ReloadNewSave() {
    // IsLoadComplete answers false from here until a load has gone through every class. The slots
    // keep their old textures meanwhile.
    m_isLoaded = false;
    // Before the start-up loader first asked, its own ask is the load.
    if (m_loadAsked) StartLoad();
}

// Waits one frame per class and one per slot, so a class with 5 slots takes 6 frames and a class
// with none takes 1.
engine::Routine CustomLiveryTextures::Refresh() {
    for (size_t c = 0; c < m_liveryClasses.size(); ++c) {
        // A copy, because the routine is suspended below and a reference into m_liveryClasses
        // would dangle if the vector were reallocated meanwhile.
        const CustomLiveryClass liveryClass = m_liveryClasses[c];
        // Four bytes per pixel, so 64 by 32 gives 8192 zeros. The max keeps a negative product
        // from turning into a huge size_t.
        const std::vector<uint8_t> blank(static_cast<size_t>(std::max(0, liveryClass.m_x * liveryClass.m_y)) * 4, 0);
        co_await engine::NextFrame();
        for (int32_t i = 0; i < liveryClass.m_numLiveriesOfType; ++i) {
            KeepInSlot(liveryClass.m_customRef, i, LoadSlot(liveryClass, i, blank));
            co_await engine::NextFrame();
        }
        // Runs after the fill to remove slots left over from an earlier, larger count.
        DropSlotsFrom(liveryClass.m_customRef, liveryClass.m_numLiveriesOfType);
    }
    m_isLoaded = true;
    // The routine is about to end by itself, so its id is cleared and a later StopRefresh has
    // nothing to stop.
    m_refresh = 0;
    RedrawCampaignShipLivery();
}

// Does the work of Refresh within the call, without waiting for frames. It counts as an ask, so a
// later ReloadNewSave starts a load.
void CustomLiveryTextures::RefreshInstant() {
    m_loadAsked = true;
    // A stepwise load still under way would otherwise go on filling slots after this one is done.
    StopRefresh();
    for (const CustomLiveryClass& liveryClass : m_liveryClasses) {
        const std::vector<uint8_t> blank(static_cast<size_t>(std::max(0, liveryClass.m_x * liveryClass.m_y)) * 4, 0);
        for (int32_t i = 0; i < liveryClass.m_numLiveriesOfType; ++i)
            KeepInSlot(liveryClass.m_customRef, i, LoadSlot(liveryClass, i, blank));
        DropSlotsFrom(liveryClass.m_customRef, liveryClass.m_numLiveriesOfType);
    }
    m_isLoaded = true;
    RedrawCampaignShipLivery();
}

// A slot keeps its texture object across reloads: materials and the pixel editor hold it by
// pointer, and a model showing the slot must not be left drawing a freed texture.
void CustomLiveryTextures::KeepInSlot(const std::string& customRef, int32_t index,
                                      std::unique_ptr<engine::Texture> loaded) {
    // The first use of a reference creates its empty list here.
    std::vector<std::unique_ptr<engine::Texture>>& list = m_loadedCustomLiveries[customRef];
    const size_t at = static_cast<size_t>(index);
    if (at >= list.size()) list.resize(at + 1);
    engine::Texture* slot = list[at].get();
    // The old object takes the new pixels where it can. The loaded texture moves in only when
    // there is no old object, when it has no pixels itself, or when the old object refuses them;
    // the last two cases destroy the old object.
    if (!slot || !loaded->HasPixels() || !slot->SetPixels(loaded->GetWidth(), loaded->GetHeight(), loaded->GetPixels()))
        list[at] = std::move(loaded);
}

// Shrinking the list destroys the textures past the count, and pointers to them end with it: 5
// slots and a count of 2 lose slots 2 to 4. A negative count is taken as 0.
void CustomLiveryTextures::DropSlotsFrom(const std::string& customRef, int32_t count) {
    std::vector<std::unique_ptr<engine::Texture>>& list = m_loadedCustomLiveries[customRef];
    if (list.size() > static_cast<size_t>(std::max(0, count))) list.resize(static_cast<size_t>(std::max(0, count)));
}

// The campaign ship's composed livery is a picture drawn from the slots as they were; once they
// have been read again it is drawn anew, so the ship shows what the files now hold.
void CustomLiveryTextures::RedrawCampaignShipLivery() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    if (!save || !pool) return;
    ShipUpgradeData& ship = save->GetShipUpgradeData();
    // Not drawn yet: its first ask draws it from the slots as they are now.
    if (!pool->GetAssociatedTexture(ship.GetLiveryOwner())) return;
    // The flag is set before the ask so that the ask draws again. The call is made for that
    // drawing, and its result is not used here.
    ship.SetForceRefresh();
    ship.GetLiveryTexture(1.0f, save->IsChicken(), false);
}

std::unique_ptr<engine::Texture> CustomLiveryTextures::LoadSlot(const CustomLiveryClass& liveryClass, int32_t index,
                                                                const std::vector<uint8_t>& blank) {
    // The result is never null, which KeepInSlot relies on. Each refusal below only sets the
    // reason and falls through to the common exit at the end.
    const std::string name = FileName(liveryClass.m_filenameFormat, index);
    // A missing file is normal for a slot nobody has painted, so it is neither logged nor
    // remembered as refused.
    if (!FileSystem::Exists(name)) return Blank(liveryClass.m_x, liveryClass.m_y, blank);
    std::string reason;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = FileSystem::ReadAllBytes(name);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!bytes) {
        // Covers an empty result that came without any error text.
        if (reason.empty()) reason = "it cannot be read";
    } else if (bytes->size() > c_maxFileBytes) {
        // The limit itself passes: a file of 4194304 bytes goes on to the header check, one of
        // 4194305 does not.
        reason = "it is larger than " + std::to_string(c_maxFileBytes) + " bytes";
    } else if (auto size = engine::PngImage::ReadSize(*bytes); !size) {
        reason = "it is not a PNG picture";
    } else if (size->first > c_maxSide || size->second > c_maxSide) {
        // Refused from the header, before the decoder allocates for the picture.
        reason = "it is " + std::to_string(size->first) + " by " + std::to_string(size->second) + " pixels, over " +
                 std::to_string(c_maxSide);
    } else if (std::optional<engine::PngImage> image = engine::PngImage::Decode(*bytes, &reason)) {
        // The texture takes the picture's own size, so a 32 by 16 file in a 64 by 32 class stays
        // 32 by 16.
        auto texture = std::make_unique<engine::Texture>();
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        if (texture->SetPixels(image->GetWidth(), image->GetHeight(), image->GetPixels())) return texture;
        reason = "its pixels do not fit its size";
    }
    // The insert reports true only for a name not yet in the set, so repeated loads give one
    // warning. SetCustomLivery takes the name out once the file is set aside, and a later refusal
    // is then logged again.
    if (m_refusedFiles.insert(name).second)
        engine::Log::Warning("The custom livery \"" + name + "\" shows a blank: " + reason);
    return Blank(liveryClass.m_x, liveryClass.m_y, blank);
}

// Classes with the same reference load in order into one list, the later over the earlier, so the
// last one decides. The pointer leads into m_liveryClasses and holds only while that vector is
// unchanged.
const CustomLiveryTextures::CustomLiveryClass* CustomLiveryTextures::LastClass(const std::string& customRef) const {
    const CustomLiveryClass* found = nullptr;
    for (const CustomLiveryClass& liveryClass : m_liveryClasses)
        if (liveryClass.m_customRef == customRef) found = &liveryClass;
    return found;
}

engine::Texture* CustomLiveryTextures::GetCustomLivery(const std::string& customRef, int32_t index) const {
    // A lookup with find adds no list for an unknown reference, as operator[] would.
    auto it = m_loadedCustomLiveries.find(customRef);
    if (it == m_loadedCustomLiveries.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return nullptr;
    return it->second[static_cast<size_t>(index)].get();
}

// This is the size set for the class, which can differ from the size of a loaded picture.
std::pair<float, float> CustomLiveryTextures::GetSize(const std::string& customRef) const {
    const CustomLiveryClass* liveryClass = LastClass(customRef);
    if (!liveryClass) return {64.0f, 64.0f};
    return {static_cast<float>(liveryClass->m_x), static_cast<float>(liveryClass->m_y)};
}

bool CustomLiveryTextures::SetCustomLivery(const engine::Texture& painted, const std::string& customRef,
                                           int32_t index) {
    const CustomLiveryClass* liveryClass = LastClass(customRef);
    engine::Texture* slot = GetCustomLivery(customRef, index);
    if (!liveryClass || !slot) return false;
    std::string error;
    // Encoding comes before any file is touched, so a failure here leaves the disk and the slot as
    // they were.
    const std::optional<std::vector<uint8_t>> png =
        engine::PngWriter::Encode(painted.GetWidth(), painted.GetHeight(), painted.GetPixels(), &error);
    const std::string name = FileName(liveryClass->m_filenameFormat, index);
    if (!png) {
        engine::Log::Error("The custom livery \"" + name + "\" could not be encoded: " + error);
        return false;
    }
    // A file this store could not read is kept under another name rather than written over.
    if (m_refusedFiles.count(name) && FileSystem::Exists(name) && FileSystem::Rename(name, name + c_setAsideSuffix))
        m_refusedFiles.erase(name);
    DebugLogWrapper::Log("[LIVERY CUSTOM] Writing to file: " + name + " bytes: " + std::to_string(png->size()), this);
    try {
        FileSystem::WriteAllBytes(name, *png);
    } catch (const std::exception& e) {
        // Memory keeps what the file holds (the editor may have painted the slot in place); the
        // caller tells the player and stays open to try again.
        engine::Log::Error("The custom livery \"" + name + "\" could not be written: " + e.what());
        const std::vector<uint8_t> blank(static_cast<size_t>(std::max(0, liveryClass->m_x * liveryClass->m_y)) * 4, 0);
        // Reads the slot's file back, or gives the blank when there is no readable one.
        std::unique_ptr<engine::Texture> onDisk = LoadSlot(*liveryClass, index, blank);
        slot->SetPixels(onDisk->GetWidth(), onDisk->GetHeight(), onDisk->GetPixels());
        return false;
    }
    // The slot keeps its texture object, so everything showing it shows the new picture.
    if (&painted != slot) slot->SetPixels(painted.GetWidth(), painted.GetHeight(), painted.GetPixels());
    return true;
}
