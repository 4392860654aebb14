/*
 * Keeps a ship as two maps of text, item names by slot and extra settings by slot and heading, and
 * looks each item up in the catalogue when it is needed. Changes to items and settings go through
 * SetUpgrade and SetExtraInfo, which raise the two refresh flags; the texture getters lower them
 * again when they ask a booth for a new picture. SetUpNewOrPatch fits the record to the current
 * mode's layout, and the livery and overlay methods then change slots on top of that. After a
 * loss, ResetAfterLoss combines these steps: snapshot, reset, racks, then a value-bounded overlay.
 */
#include "game/frame/persistence/ShipUpgradeData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/math/SharedRandom.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipLiveryRenderer.h"
#include "game/frame/persistence/ShipPhotoRenderer.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/util/Roman.h"

namespace {
constexpr const char* c_defaultShipNameKey = "playership_default_name_0";
// Slots whose "Color1" takes the colour group's text colour in SetNewLiverySettings.
constexpr const char* c_liveryTextSlots[] = {"MainText", "ExtraText01", "ExtraText02", "ExtraText03"};
constexpr int32_t c_maxNumberedNameUses = 1000;

// Gives nullptr when there is no game state, no mode, no layout, or a layout of another type
// (dynamic_cast of a null pointer is null), so callers need a single check.
const ShipUpgradeLayout* CurrentLayout() {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode ? dynamic_cast<const ShipUpgradeLayout*>(mode->GetUpgradeLayout()) : nullptr;
}

// "!a_b_c" stands for one of "b" and "c", drawn; any other value is itself.
std::string ResolveDefaultValue(const std::string& value) {
    // "!a_b_c" splits into "!a", "b" and "c"; the draw starts at index 1, so the marked first
    // piece never comes out. A marked value without an underscore gives one piece and is returned
    // unchanged.
    if (value.empty() || value[0] != '!') return value;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = value.find('_', start)) != std::string::npos; start = at + 1)
        pieces.push_back(value.substr(start, at - start));
    pieces.push_back(value.substr(start));
    if (pieces.size() < 2) return value;
    return pieces[static_cast<size_t>(engine::SharedRandom::Range(1, static_cast<int32_t>(pieces.size())))];
}

// The colour settings are "Color" and a digit.
bool IsColourHeading(const std::string& heading) {
    // The exact length keeps out "ColorSelection", which holds an index and not a colour. The cast
    // is needed because isdigit is undefined for negative char values.
    return heading.size() == 6 && heading.rfind("Color", 0) == 0 &&
           std::isdigit(static_cast<unsigned char>(heading[5]));
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

int32_t PriceOf(const ShipUpgradeItemBase* item) { return item ? item->GetPrice() : 0; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::vector<std::string> ShipUpgradeData::RackSlots() {
    std::vector<std::string> slots;
    for (int i = 1; i <= 7; ++i) slots.push_back("Rack0" + std::to_string(i));
    return slots;
}

// Members missing from this list take their default initialisers, which is what gives a copy its
// own texture owners and no counters. A new member that copies should carry must be added here.
ShipUpgradeData::ShipUpgradeData(const ShipUpgradeData& copy)
    : m_shipUpgradeSlots(copy.m_shipUpgradeSlots),
      m_shipUpgradeExtraData(copy.m_shipUpgradeExtraData),
      m_shipName(copy.m_shipName) {}

ShipUpgradeData& ShipUpgradeData::operator=(const ShipUpgradeData& copy) {
    // The temporary goes through the copy constructor and is then move-assigned, so this does not
    // call itself. The target's own counters and pending refreshes are replaced too, by the
    // temporary's empty ones.
    if (this != &copy) *this = ShipUpgradeData(copy);
    return *this;
}

OstervaineCommon::TexturePool::ActiveTexturePtr ShipUpgradeData::GetLiveryTexture(float scale, bool isChicken,
                                                                                  bool pointFilter) const {
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    if (!pool) return nullptr;
    OstervaineCommon::TexturePool::ActiveTexturePtr entry = pool->GetAssociatedTexture(m_liveryOwner);
    // Scale, badge and filter matter only when a render is asked for. With a pooled picture and no
    // refresh pending, that picture is returned whatever the arguments are; SetForceRefresh makes
    // the next call render again.
    if (!entry || m_requiresLiveryRefresh) {
        m_requiresLiveryRefresh = false;
        if (ShipLiveryRenderer* booth = ShipLiveryRenderer::Instance())
            booth->UpdateTextureFor(*this, m_liveryOwner, scale, isChicken, pointFilter);
        // Looked up again because the booth makes the pooled texture during the call when the
        // owner had none.
        entry = pool->GetAssociatedTexture(m_liveryOwner);
    }
    return entry;
}

OstervaineCommon::TexturePool::ActiveTexturePtr ShipUpgradeData::GetPhoto() const {
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    if (!pool) return nullptr;
    OstervaineCommon::TexturePool::ActiveTexturePtr entry = pool->GetAssociatedTexture(m_photoOwner);
    if (!entry || m_requiresPhotoRefresh) {
        m_requiresPhotoRefresh = false;
        // The booth gets only the record and can reach the texture's owner through GetPhotoOwner.
        if (ShipPhotoRenderer* booth = ShipPhotoRenderer::Instance()) booth->UpdateFor(*this);
        entry = pool->GetAssociatedTexture(m_photoOwner);
    }
    return entry;
}

void ShipUpgradeData::SetUpNewOrPatch() {
    const ShipUpgradeLayout* layout = CurrentLayout();
    if (!layout) {
        DebugLogWrapper::LogWarning(
            "[SHIP] The current game mode gives the ship no slot layout: the ship stays as it is");
        return;
    }
    // The name needs only the layout, so it is settled before the catalogue check and a ship gets
    // one even without a catalogue.
    if (!m_shipName || m_shipName->empty()) SetShipName(NamedTextSource::Text(layout->GetRandomShipName()));
    if (!ShipUpgradeDataCatalogue::Find()) {
        DebugLogWrapper::LogWarning("[SHIP] No ship upgrade catalogue: the ship's slots stay as they are");
        return;
    }
    std::vector<std::string> mended;
    // Only slots of the current layout are visited; entries the record holds for other slots stay
    // untouched.
    for (const ShipUpgradeLayout::ShipSlotLayout& slot : layout->GetSlots()) {
        const std::string& reference = slot.m_slotReferenceName;
        const std::string name = GetUpgradeName(reference);
        if (name.empty()) {
            SetUpEmptySlot(reference, slot.GetDefaultItem(), slot.m_defaultFlipSlot, slot.m_defaultAdditionalKeys);
        } else if (!ShipUpgradeDataCatalogue::Upgrade(name)) {
            // The default is fetched once and kept, because a slot with random item names may draw
            // another item on a second call and the log would then name the wrong one.
            const ShipUpgradeItemBase* item = slot.GetDefaultItem();
            SetUpgrade(reference, item, slot.m_defaultFlipSlot);
            DebugLogWrapper::LogWarning("[SHIP] Slot " + reference + " held " + name +
                                        ", which the game no longer has: it gets " +
                                        (item ? item->GetIdentifierName() : std::string("nothing")));
        }
        // Runs after the defaults are written, so colours that came from the layout a moment ago
        // are checked as well as loaded ones.
        MendColours(reference, slot.m_defaultAdditionalKeys, mended);
    }
    SetRefresh();
}

void ShipUpgradeData::SetUpEmptySlot(const std::string& slotReference, const ShipUpgradeItemBase* item,
                                     bool defaultFlip, const std::vector<std::string>& defaultAdditionalKeys) {
    // The item goes in first, so a "Flip" among the additional keys overrides the one SetUpgrade
    // writes for livery art.
    SetUpgrade(slotReference, item, defaultFlip);
    // The list alternates heading and value. Testing k + 1 leaves out a heading without a value
    // and copes with an empty list: five entries give the pairs at 0 and 2, and the fifth is
    // ignored.
    for (size_t k = 0; k + 1 < defaultAdditionalKeys.size(); k += 2)
        SetExtraInfo(slotReference, defaultAdditionalKeys[k], ResolveDefaultValue(defaultAdditionalKeys[k + 1]));
}

void ShipUpgradeData::MendColours(const std::string& slotReference,
                                  const std::vector<std::string>& defaultAdditionalKeys,
                                  std::vector<std::string>& mended) {
    auto slot = m_shipUpgradeExtraData.find(slotReference);
    if (slot == m_shipUpgradeExtraData.end()) return;
    // Values are replaced in place while the map is walked, without SetExtraInfo, so no refresh is
    // raised here; SetUpNewOrPatch raises it at the end.
    for (auto& [heading, value] : slot->second) {
        if (!IsColourHeading(heading) || ParseColour(value)) continue;
        std::string fallback = ColourToText(engine::Color::White);
        for (size_t k = 0; k + 1 < defaultAdditionalKeys.size(); k += 2)
            if (defaultAdditionalKeys[k] == heading && ParseColour(defaultAdditionalKeys[k + 1]))
                fallback = defaultAdditionalKeys[k + 1];
        value = fallback;
        // The value is already mended at this point; the list only holds back further log lines
        // for the same slot.
        if (std::find(mended.begin(), mended.end(), slotReference) != mended.end()) continue;
        mended.push_back(slotReference);
        DebugLogWrapper::LogWarning("[SHIP] Slot " + slotReference + " held a colour that does not read: it gets " +
                                    fallback);
    }
}

void ShipUpgradeData::SetNewLiverySettings(bool isNPC) {
    const ShipUpgradeLayout* layout = CurrentLayout();
    if (!layout) return;
    // Art groups are drawn first and text groups second, so a text group wins where both name the
    // same slot. Both draws happen before the colour check, so a ship without colour groups still
    // gets new art.
    DrawLiveryGroups(*layout, 1, 2, 3, false);
    DrawLiveryGroups(*layout, 0, 2, 2, true);
    ShipUpgradeDataCatalogue* catalogue = ShipUpgradeDataCatalogue::Find();
    const int32_t groups = catalogue ? catalogue->GetColourGroupCount() : 0;
    if (groups <= 0) {
        DebugLogWrapper::LogError("[SHIP] No livery colour groups: the ship keeps its colours");
        return;
    }
    // The upper bound is excluded, so the index is valid: with 5 groups a player's ship draws 0 to
    // 4 and a non-player ship gets 4.
    const int32_t index = isNPC ? groups - 1 : engine::SharedRandom::Range(0, groups);
    SetExtraInfo(c_baseTextureSlot, c_colourSelectionHeading, std::to_string(index));
    const std::string textColour = ColourToText(catalogue->GetColourGroupDefaultTextColor(index));
    for (const char* slot : c_liveryTextSlots) SetExtraInfo(slot, c_textColourHeading, textColour);
}

void ShipUpgradeData::DrawLiveryGroups(const ShipUpgradeLayout& layout, int32_t min, int32_t max, int32_t maxSubItems,
                                       bool text) {
    for (const ShipUpgradeLayout::RandomLiverySetGroup* group :
         layout.GetLiverySetGroups(min, max, maxSubItems, text)) {
        const std::vector<ShipUpgradeItemBase*> items = group->GetItems();
        // The item at position i goes to the slot reference at position i, up to the end of the
        // shorter list: three items and two references fit two slots.
        for (size_t i = 0; i < items.size() && i < group->m_slotReferences.size(); ++i)
            SetUpgrade(group->m_slotReferences[i], items[i], layout.IsFlipSlot(group->m_slotReferences[i]));
    }
}

void ShipUpgradeData::ApplyOverlay(const ShipUpgradeLayoutBase* overlay) {
    const auto* layout = dynamic_cast<const ShipUpgradeLayout*>(overlay);
    if (!layout) return;
    // Slots the overlay does not list keep their items. One listed without a default item is
    // logged by SetUpgrade and also keeps what it has.
    for (const ShipUpgradeLayout::ShipSlotLayout& slot : layout->GetSlots())
        SetUpgrade(slot.m_slotReferenceName, slot.GetDefaultItem(), slot.m_defaultFlipSlot);
}

void ShipUpgradeData::ApplyOverlay(const ShipUpgradeLayoutBase* overlay, int32_t maxValue, float multiplier,
                                   float minReplacementValue, int32_t currentCredits) {
    const auto* layout = dynamic_cast<const ShipUpgradeLayout*>(overlay);
    if (!layout) return;
    // A slot with random item names draws its default once here: the drawn item is both the
    // candidate and what the overlay's value counts, so the target matches what can be fitted.
    struct Candidate {
        std::string slot;
        const ShipUpgradeItemBase* item;
    };
    std::vector<Candidate> candidates;
    // Prices are added in 64 bits so that a long list cannot overflow.
    int64_t total = 0;
    for (const ShipUpgradeLayout::ShipSlotLayout& slot : layout->GetSlots())
        if (const ShipUpgradeItemBase* item = slot.GetDefaultItem()) {
            candidates.push_back({slot.m_slotReferenceName, item});
            total += item->GetPrice();
        }
    int64_t current = GetCurrentValue();
    const int64_t a = RoundHalfEven(static_cast<float>(maxValue) * multiplier);
    const int64_t b = RoundHalfEven(static_cast<float>(total) * minReplacementValue);
    // With maxValue 1000, multiplier 0.825, an overlay worth 2000, a share of 0.55 and 200
    // credits, a is 825 and b is 1100, so the target is max(825, 900) = 900.
    const int64_t target = std::max(a, b - currentCredits);
    while (current < target && !candidates.empty()) {
        size_t best = candidates.size();
        int64_t bestGain = std::numeric_limits<int64_t>::min();
        for (size_t i = 0; i < candidates.size(); ++i) {
            // Gains are worked out anew each round against what the slot holds now; an empty slot
            // counts as price 0.
            const int64_t gain = int64_t{candidates[i].item->GetPrice()} - PriceOf(GetUpgrade(candidates[i].slot));
            // The value must stay strictly below the target, and the first of equal gains wins.
            // From 700 toward 900 with gains 250, 150 and 40, the 250 would give 950 and is passed
            // over, 150 gives 850, then 40 gives 890.
            if (current + gain < target && gain > bestGain) {
                best = i;
                bestGain = gain;
            }
        }
        if (best == candidates.size()) break;
        SetUpgrade(candidates[best].slot, candidates[best].item, false);
        current += bestGain;
        // Each round removes the candidate it fitted, so a slot is changed at most once and the
        // loop must end.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

void ShipUpgradeData::ResetAfterLoss(SaveData& save, const ShipUpgradeLayoutBase* defaultShip) {
    // The snapshot has to be taken before ResetShip, since the rack items and the value of the
    // lost ship are read from it afterwards.
    const ShipUpgradeData lost(save.GetShipUpgradeData());
    const int32_t value = std::max(0, lost.GetCurrentValue());
    save.ResetShip();
    ShipUpgradeData& ship = save.GetShipUpgradeData();
    for (const std::string& rack : RackSlots()) {
        const std::string fitted = ship.GetUpgradeName(rack), kept = lost.GetUpgradeName(rack);
        // A rack item carries over only into a rack that the new ship has filled with a known
        // item, so a rack that starts empty stays empty here.
        if (fitted.empty() || kept.empty() || !ShipUpgradeDataCatalogue::Upgrade(fitted)) continue;
        if (const ShipUpgradeItemBase* item = ShipUpgradeDataCatalogue::Upgrade(kept))
            ship.SetUpgrade(rack, item, false);
    }
    // Comes last so that the rack items already count in the ship's value when the overlay
    // measures how far it may go.
    ship.ApplyOverlay(defaultShip, value, c_lossValueShare, c_lossMinimumDefaultShare, save.GetCredits());
}

void ShipUpgradeData::SetUpgrade(const std::string& slotReference, const ShipUpgradeItemBase* item, bool defaultFlip) {
    if (!item) {
        DebugLogWrapper::LogError("[SHIP] No item to fit in slot " + slotReference);
        return;
    }
    m_shipUpgradeSlots[slotReference] = item->GetIdentifierName();
    // Only livery art writes "Flip"; fitting any other item leaves an existing setting as it is.
    if (item->GetCategoryType() == ShipUpgradeItemBase::ShipUpgradeCategoryType::Livery)
        SetExtraInfo(slotReference, c_flipHeading, defaultFlip ? std::to_string(item->GetFlipInFlipSlotNumber()) : "0");
    SetRefresh();
}

ShipUpgradeItemBase* ShipUpgradeData::GetUpgrade(const std::string& slotReference) const {
    const std::string name = GetUpgradeName(slotReference);
    if (name.empty()) {
        DebugLogWrapper::LogError("Slot reference " + slotReference + " is bad, or data is empty");
        return nullptr;
    }
    return ShipUpgradeDataCatalogue::Upgrade(name);
}

std::string ShipUpgradeData::GetUpgradeName(const std::string& slotReference) const {
    // Uses find and not the index operator, which would add an empty entry for each slot asked
    // about.
    auto it = m_shipUpgradeSlots.find(slotReference);
    return it == m_shipUpgradeSlots.end() ? std::string() : it->second;
}

void ShipUpgradeData::SetExtraInfo(const std::string& slotReference, const std::string& infoHeading,
                                   const std::string& value) {
    // The index operator creates the slot's entry when needed, so a slot can hold settings without
    // holding an item.
    m_shipUpgradeExtraData[slotReference][infoHeading] = value;
    SetRefresh();
}

// An empty optional means that the heading was never set, which differs from a stored empty text.
std::optional<std::string> ShipUpgradeData::GetExtraInfo(const std::string& slotReference,
                                                         const std::string& infoHeading) const {
    auto slot = m_shipUpgradeExtraData.find(slotReference);
    if (slot == m_shipUpgradeExtraData.end()) return std::nullopt;
    auto value = slot->second.find(infoHeading);
    if (value == slot->second.end()) return std::nullopt;
    return value->second;
}

int32_t ShipUpgradeData::GetColourSelection(int32_t groupCount) const {
    const std::string text = GetExtraInfo(c_baseTextureSlot, c_colourSelectionHeading).value_or("");
    int64_t index = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, index);
    // The whole text must be a number. "3x" stops early with index already set to 3, so it is put
    // back to 0 here; missing text and numbers beyond 64 bits end at 0 too.
    if (error != std::errc() || at != end) index = 0;
    return WrapColourIndex(index, groupCount);
}

int32_t ShipUpgradeData::WrapColourIndex(int64_t index, int32_t groupCount) {
    if (groupCount <= 0) return 0;
    // The remainder takes the sign of the index, hence the second step: for -7 and 5 groups, -7 %
    // 5 is -2, plus 5 is 3. An index of 7 gives 2.
    return static_cast<int32_t>((index % groupCount + groupCount) % groupCount);
}

std::string ShipUpgradeData::ColourToText(const engine::Color& colour) {
    // Clamping keeps each channel to two hex digits, so "#", six digits and the terminator fill
    // the 8 characters exactly. A channel of 0.5 becomes 127.5, rounded to 128 and written as 80.
    // Alpha is not written.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
    return text;
}

std::optional<engine::Color> ShipUpgradeData::ParseColour(const std::string& text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string digits = text.substr(1);
    // All characters are checked before any are combined, because HexDigit's -1 would otherwise
    // enter the sums below.
    for (char c : digits)
        if (HexDigit(c) < 0) return std::nullopt;
    auto pair = [&](size_t at) { return (HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1])) / 255.0f; };
    // Times 17 doubles the digit, as in the short web form: 8 becomes 136, which is hex 88, and F
    // becomes 255.
    auto single = [&](size_t at) { return HexDigit(digits[at]) * 17 / 255.0f; };
    switch (digits.size()) {
        case 3:
            return engine::Color(single(0), single(1), single(2), 1.0f);
        case 6:
            return engine::Color(pair(0), pair(2), pair(4), 1.0f);
        case 8:
            return engine::Color(pair(0), pair(2), pair(4), pair(6));
        default:
            return std::nullopt;
    }
}

engine::Color ShipUpgradeData::GetColour(const std::string& slotReference, const std::string& infoHeading) const {
    const std::optional<std::string> text = GetExtraInfo(slotReference, infoHeading);
    const std::optional<engine::Color> colour = text ? ParseColour(*text) : std::nullopt;
    return colour.value_or(engine::Color::White);
}

void ShipUpgradeData::SetShipName(const std::string& shipName) {
    // The default's text is stored as the name here, whereas GetShipName looks it up on each call
    // while no name is stored.
    m_shipName = shipName.empty() ? NamedTextSource::Text(c_defaultShipNameKey) : shipName;
    SetRefresh();
}

void ShipUpgradeData::SetShipNameNew(const std::string& shipName, SaveData& save) {
    const int32_t earlierUses = save.GetNumberOfTimesInitialShipNameUsed(shipName);
    save.AddInitialShipName(shipName);
    std::string name = shipName;
    if (earlierUses >= 1 && earlierUses <= c_maxNumberedNameUses)
        name += " " + (NamedTextSource::RomanNumeralsAllowed() ? Roman::To(earlierUses) : std::to_string(earlierUses));
    m_shipName = std::move(name);
    SetRefresh();
}

std::string ShipUpgradeData::GetShipName() const {
    return m_shipName && !m_shipName->empty() ? *m_shipName : NamedTextSource::Text(c_defaultShipNameKey);
}

PlayerShipStatistics& ShipUpgradeData::GetShipStatistics() {
    // The counters come into being when first asked for; until then the record saves an empty
    // optional.
    if (!m_shipStatistics) m_shipStatistics.emplace();
    return *m_shipStatistics;
}

int32_t ShipUpgradeData::GetCurrentValue() const {
    // Summed in 64 bits and clamped on return, so a huge total stops at the 32-bit limit and does
    // not wrap to a negative value.
    int64_t value = 0;
    for (const auto& [slot, name] : m_shipUpgradeSlots)
        if (const ShipUpgradeItemBase* item = ShipUpgradeDataCatalogue::Upgrade(name)) value += item->GetPrice();
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ShipUpgradeData::VisitSaveFields(SaveFieldVisitor& v) {
    // The quoted names identify the values in the saves, so renaming one would lose touch with
    // what existing saves hold. The refresh flags and texture owners belong to the running game
    // and are not saved.
    SaveField(v, "m_shipUpgradeSlots", m_shipUpgradeSlots);
    SaveField(v, "m_shipUpgradeExtraData", m_shipUpgradeExtraData);
    SaveField(v, "m_shipName", m_shipName);
    SaveField(v, "m_shipStatistics", m_shipStatistics);
}
