// The player's ship as the saves keep it: the item on each upgrade slot (by identifier name), the
// extra settings of each slot (livery colours, texts, art flip), the ship's name and its counters.
// Items resolve through the upgrade catalogue on every use and the ship's shape is the current
// game mode's slot layout, which this record only names. Copies serve as snapshots (news items,
// first completions): they share nothing with the ship and start with zero counters.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/PlayerShipStatistics.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

class SaveData;
class ShipUpgradeItemBase;
class ShipUpgradeLayout;
class ShipUpgradeLayoutBase;

class ShipUpgradeData {
public:
    // Slot reference name -> identifier name of the item in it.
    using SlotMap = std::map<std::string, std::string>;
    // Slot reference name -> heading -> value: the extra settings of each slot.
    using ExtraDataMap = std::map<std::string, std::map<std::string, std::string>>;

    // Slots and headings the record uses by name; every other slot name comes from the layout.
    static constexpr const char* c_baseTextureSlot = "BaseTexture";
    static constexpr const char* c_flipHeading = "Flip";
    static constexpr const char* c_colourSelectionHeading = "ColorSelection";
    static constexpr const char* c_textColourHeading = "Color1";
    // The equipment racks' slots, "Rack01" to "Rack07": they survive the loss of the ship.
    static std::vector<std::string> RackSlots();

    // What a lost ship's replacement aims for: this share of the lost ship's value, and at least
    // this share of the default ship's value less the credits in hand.
    static constexpr float c_lossValueShare = 0.825f;
    static constexpr float c_lossMinimumDefaultShare = 0.55f;

    ShipUpgradeData() = default;
    // Slots, extra settings and name; new zero counters, no refresh pending.
    ShipUpgradeData(const ShipUpgradeData& copy);
    ShipUpgradeData& operator=(const ShipUpgradeData& copy);
    ShipUpgradeData(ShipUpgradeData&&) noexcept = default;
    ShipUpgradeData& operator=(ShipUpgradeData&&) noexcept = default;

    // Makes the record valid for the current game mode's layout (a new campaign and every load):
    // a random name when it has none; an empty slot gets its default item, flip and extra settings;
    // a slot naming an item the catalogue does not know gets the default item and keeps its extra
    // settings; a livery colour that does not parse gets its default. Each slot it mends is logged
    // once; nothing else changes.
    void SetUpNewOrPatch();
    // Draws a random livery from the current layout: art and text groups and a colour group (the
    // last group for a non-player ship), whose text colour the text slots take.
    void SetNewLiverySettings(bool isNPC);
    // Equips each slot of `overlay` with the slot's default item.
    void ApplyOverlay(const ShipUpgradeLayoutBase* overlay);
    // Upgrades slots toward `overlay`'s defaults, best gain first, while the ship's value stays
    // below a target: the larger of maxValue x multiplier and the overlay's value x
    // minReplacementValue less the credits in hand.
    void ApplyOverlay(const ShipUpgradeLayoutBase* overlay, int32_t maxValue, float multiplier,
                      float minReplacementValue, int32_t currentCredits);
    // The campaign save's ship after a loss: a new ship from the current layout with a new livery,
    // the lost ship's rack items that the catalogue still knows, and the value-bounded overlay of
    // `defaultShip` (the difficulty tier's default ship) toward the lost ship's value.
    static void ResetAfterLoss(SaveData& save, const ShipUpgradeLayoutBase* defaultShip);

    // Stores the item's identifier name; a livery art item also writes the slot's "Flip" (the
    // item's own flip when `defaultFlip`, else none). Nothing happens for no item.
    void SetUpgrade(const std::string& slotReference, const ShipUpgradeItemBase* item, bool defaultFlip);
    // The catalogue's item for the slot's name: nullptr when the catalogue does not know it, and
    // (logged) when the slot holds no name.
    ShipUpgradeItemBase* GetUpgrade(const std::string& slotReference) const;
    // The name stored in the slot; empty when it holds none.
    std::string GetUpgradeName(const std::string& slotReference) const;
    void SetExtraInfo(const std::string& slotReference, const std::string& infoHeading, const std::string& value);
    std::optional<std::string> GetExtraInfo(const std::string& slotReference, const std::string& infoHeading) const;

    // The colour group chosen in "BaseTexture": the saved index wrapped into 0..groupCount-1 (an
    // edited or corrupt save may hold any number; one that does not parse reads as 0). Every reader
    // of the selection goes through here.
    int32_t GetColourSelection(int32_t groupCount) const;
    static int32_t WrapColourIndex(int64_t index, int32_t groupCount);
    // "#RRGGBB", each channel clamped to 0..1.
    static std::string ColourToText(const engine::Color& colour);
    // "#RGB", "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
    static std::optional<engine::Color> ParseColour(const std::string& text);
    // A colour setting of a slot; white when missing or unparsable.
    engine::Color GetColour(const std::string& slotReference, const std::string& infoHeading) const;

    // An empty name becomes the text of "playership_default_name_0".
    void SetShipName(const std::string& shipName);
    // For a non-player ship: a name the campaign used 1 to 1000 times before gets the count after a
    // blank, in Roman numerals where the language allows them; the campaign remembers the use.
    void SetShipNameNew(const std::string& shipName, SaveData& save);
    // The stored name, or the default name's text when there is none. Plain text on purpose: the
    // record sits below the text layer, a name needs no language processing, and each display
    // makes its own free-text string of it when it shows it (the screens take a new one per show).
    std::string GetShipName() const;
    PlayerShipStatistics& GetShipStatistics();
    // The sum of the prices of the equipped items the catalogue knows.
    int32_t GetCurrentValue() const;

    const SlotMap& GetSlots() const { return m_shipUpgradeSlots; }
    const ExtraDataMap& GetExtraData() const { return m_shipUpgradeExtraData; }
    bool RequiresLiveryRefresh() const { return m_requiresLiveryRefresh; }
    bool RequiresPhotoRefresh() const { return m_requiresPhotoRefresh; }
    void ClearRefresh() { m_requiresLiveryRefresh = m_requiresPhotoRefresh = false; }
    // The livery only (the cheat badge on it follows the difficulty screen).
    void SetForceRefresh() { m_requiresLiveryRefresh = true; }

    // The composed livery picture in the texture pool, owned by this record's livery owner: asked
    // of the livery booth when the pool has none or the livery changed since, so it may still be
    // waiting for its render. None without a pool or a booth.
    OstervaineCommon::TexturePool::ActiveTexturePtr GetLiveryTexture(float scale, bool isChicken,
                                                                     bool pointFilter) const;
    const OstervaineCommon::TextureOwner& GetLiveryOwner() const { return m_liveryOwner; }
    // The ship's portrait in the texture pool, owned by this record's photo owner: asked of the
    // ship photo booth when the pool has none or the ship changed since. None without a pool.
    OstervaineCommon::TexturePool::ActiveTexturePtr GetPhoto() const;
    const OstervaineCommon::TextureOwner& GetPhotoOwner() const { return m_photoOwner; }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    void SetUpEmptySlot(const std::string& slotReference, const ShipUpgradeItemBase* item, bool defaultFlip,
                        const std::vector<std::string>& defaultAdditionalKeys);
    void MendColours(const std::string& slotReference, const std::vector<std::string>& defaultAdditionalKeys,
                     std::vector<std::string>& mended);
    void DrawLiveryGroups(const ShipUpgradeLayout& layout, int32_t min, int32_t max, int32_t maxSubItems, bool text);
    void SetRefresh() { m_requiresLiveryRefresh = m_requiresPhotoRefresh = true; }

    SlotMap m_shipUpgradeSlots;
    ExtraDataMap m_shipUpgradeExtraData;
    std::optional<std::string> m_shipName;
    std::optional<PlayerShipStatistics> m_shipStatistics;
    // Cleared when the picture is asked for again, which readers of a const record do too.
    mutable bool m_requiresPhotoRefresh = false;
    mutable bool m_requiresLiveryRefresh = false;
    // Who owns the livery picture in the pool: a copy is a new owner, so a snapshot never shares
    // (or repaints) the ship's own picture.
    OstervaineCommon::TextureOwner m_liveryOwner;
    OstervaineCommon::TextureOwner m_photoOwner;
};
