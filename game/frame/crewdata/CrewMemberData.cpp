/*
 * Builds, copies, names, describes and saves one crew record. Looks and gear come from the
 * services when these can supply them and from the plain base classes otherwise, so callers always
 * get an object. Display names and the biography are derived from saved fields and cached, which
 * is why renaming and reading a save drop cached texts. The panel values are computed anew on each
 * call from worn gear and base stats.
 */
#include "game/frame/crewdata/CrewMemberData.h"

#include <string_view>

#include "engine/math/Mathf.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/content/TexturePool.h"

namespace {

// Never returns null: the base class steps in both when there are no services and when the
// services return nothing.
std::unique_ptr<CharacterAppearanceSetUpBase> NewAppearance() {
    if (CrewMemberServices* services = CrewMemberServices::Find())
        if (auto appearance = services->CreateAppearanceSetUp()) return appearance;
    return std::make_unique<CharacterAppearanceSetUpBase>();
}

std::unique_ptr<CrewEquipmentSetUpBase> NewEquipment() {
    if (CrewMemberServices* services = CrewMemberServices::Find())
        if (auto equipment = services->CreateEquipmentSetUp()) return equipment;
    return std::make_unique<CrewEquipmentSetUpBase>();
}

// Looks and gear are never null: a null in the file, like a present object, gives a new record,
// filled from the file in the second case.
template <class Record, class Make>
void SaveOwnedRecord(SaveFieldVisitor& v, const char* name, std::unique_ptr<Record>& value, Make make) {
    // A missing entry leaves the current object alone. A present one is read into a new object, so
    // fields the file lacks get their defaults and not values left over from the old object.
    if (v.IsReading()) {
        switch (v.Peek(name)) {
            case SaveFieldVisitor::Presence::Missing:
                return;
            case SaveFieldVisitor::Presence::Null:
                v.Null(name);
                value = make();
                return;
            case SaveFieldVisitor::Presence::Present:
                value = make();
                break;
        }
    }
    // When writing, a record whose object was moved away gets a new one first, because the next
    // line dereferences the pointer.
    if (!value) value = make();
    SaveField(v, name, *value);
}

// Blanks inside the text stay. For "  Ann Lee " the first kept position is 2 and the last is 8, so
// 8 - 2 + 1 = 7 characters remain. A text of blanks alone gives an empty string.
std::string Trim(const std::string& text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

CrewMemberData::CrewMemberData()
    : m_appearanceSetUp(NewAppearance()), m_equipmentSetUp(NewEquipment()), m_stats(CrewmemberStatistics()) {}

// Members not listed here keep their defaults from the class, so name caches, biography and
// portrait owner start empty in the copy.
CrewMemberData::CrewMemberData(const CrewMemberData& copy)
    : m_firstName(copy.m_firstName),
      m_secondName(copy.m_secondName),
      m_appearanceSetUp(copy.m_appearanceSetUp ? copy.m_appearanceSetUp->Clone() : NewAppearance()),
      m_equipmentSetUp(copy.m_equipmentSetUp ? copy.m_equipmentSetUp->Clone() : NewEquipment()),
      m_age(copy.m_age),
      m_traitGroupA(copy.m_traitGroupA),
      m_traitA(copy.m_traitA),
      m_traitGroupB(copy.m_traitGroupB),
      m_traitB(copy.m_traitB),
      m_stats(CrewmemberStatistics()) {
    // Each record owns its roles, so the copy gets role objects of its own and later changes to
    // one record do not reach the other. A role that is null stays null.
    if (copy.m_primaryRole) m_primaryRole = std::make_unique<CrewMemberRoleData>(*copy.m_primaryRole);
    if (copy.m_secondaryRole) m_secondaryRole = std::make_unique<CrewMemberRoleData>(*copy.m_secondaryRole);
}

// These are defined here because the header only forward-declares the portrait owner's type, and
// destroying its unique_ptr needs the complete type. A move leaves the source's looks and gear
// null; their getters make them again.
CrewMemberData::CrewMemberData(CrewMemberData&&) noexcept = default;
CrewMemberData& CrewMemberData::operator=(CrewMemberData&&) noexcept = default;
CrewMemberData::~CrewMemberData() = default;

std::string CrewMemberData::GetHashName() const {
    return m_firstName.value_or("") + m_secondName.value_or("") + (m_primaryRole ? m_primaryRole->GetRoleType() : "");
}

CrewmemberStatistics& CrewMemberData::GetStats() {
    if (!m_stats) m_stats.emplace();
    return *m_stats;
}

const std::string& CrewMemberData::GetFirstName() {
    if (!m_firstNameProcessed) m_firstNameProcessed = m_firstName.value_or("");
    return *m_firstNameProcessed;
}

const std::string& CrewMemberData::GetSecondName() {
    if (!m_secondNameProcessed) m_secondNameProcessed = m_secondName.value_or("");
    return *m_secondNameProcessed;
}

const std::string& CrewMemberData::GetFullName() {
    if (!m_fullNameProcessed) m_fullNameProcessed = m_firstName.value_or("") + " " + m_secondName.value_or("");
    return *m_fullNameProcessed;
}

void CrewMemberData::Rename(const std::string& firstName, const std::string& secondName) {
    std::string first = Trim(firstName);
    std::string second = Trim(secondName);
    // One empty name is enough to refuse both, and the stored names and caches are then untouched.
    if (first.empty() || second.empty()) {
        DebugLogWrapper::LogError("Invalid Name for CrewMember. First Name: \"" + first + "\" Second Name: \"" +
                                  second + "\"");
        return;
    }
    m_firstName = std::move(first);
    m_secondName = std::move(second);
    // Must come before the getters below, since they fill a cache only when it is empty and would
    // otherwise keep the old name.
    ClearNameCaches();
    GetFirstName();
    GetSecondName();
    GetFullName();
}

void CrewMemberData::SetName(const std::string& first, const std::string& second) {
    m_firstName = first;
    m_secondName = second;
    m_firstNameProcessed.reset();
    m_secondNameProcessed.reset();
    GetFirstName();
    GetSecondName();
}

void CrewMemberData::ClearNameCaches() {
    m_firstNameProcessed.reset();
    m_secondNameProcessed.reset();
    m_fullNameProcessed.reset();
}

CrewEquipmentSetUpBase& CrewMemberData::GetEquipment() {
    if (!m_equipmentSetUp) m_equipmentSetUp = NewEquipment();
    return *m_equipmentSetUp;
}

CharacterAppearanceSetUpBase& CrewMemberData::GetAppearance() {
    if (!m_appearanceSetUp) m_appearanceSetUp = NewAppearance();
    return *m_appearanceSetUp;
}

void CrewMemberData::SetAppearance(std::unique_ptr<CharacterAppearanceSetUpBase> appearance) {
    if (appearance) m_appearanceSetUp = std::move(appearance);
}

std::string CrewMemberData::GetBioText() {
    CrewMemberServices* services = CrewMemberServices::Find();
    // Handled before the check for services, so a legendary member has a text even without them,
    // with an empty title.
    if (m_rarity == Rarity::Legendary) {
        std::string titleKey =
            services && m_primaryRole ? services->GetCrewRoleTitleKey(m_primaryRole->GetRoleType()) : "";
        std::string title = titleKey.empty() ? std::string() : NamedTextSource::Text(titleKey);
        // The age only picks one of two texts: 31 gives the one ending in 02, while 30 or 0 gives
        // the one ending in 01.
        return NamedTextSource::Text(m_age % 2 != 0 ? "backstory_legendary_02" : "backstory_legendary_01", {title});
    }
    if (!services) return {};
    // Age 0 means not drawn yet. The drawn age is stored in a saved field, so it stays the same
    // from then on.
    if (m_age == 0) m_age = services->GetRandomAge(nullptr);
    if (m_fullBio) return *m_fullBio;
    // One invalid pair is enough to have the backstory generated again. This must happen before
    // the text is built, because the traits are read from the members again below.
    if (!services->IsValid(m_traitGroupA.value_or(""), m_traitA.value_or("")) ||
        !services->IsValid(m_traitGroupB.value_or(""), m_traitB.value_or("")))
        GenerateBackstory();
    m_fullBio = services->GetFullBackstory(m_traitGroupA.value_or(""), m_traitA.value_or(""),
                                           m_traitGroupB.value_or(""), m_traitB.value_or(""), m_age);
    return *m_fullBio;
}

std::string CrewMemberData::GetStatsText() {
    return NamedTextSource::Text("backstory_format_trait", {NamedTextSource::Text("stat_heading_fighters_destroyed"),
                                                            std::to_string(GetStats().GetEnemyShipsDestroyed().Get())});
}

// Two items worth 2 and 3 on a member with base defence 4 give 9; without base stats the same gear
// gives 5.
int32_t CrewMemberData::CalculateArmourValue() {
    int32_t total = 0;
    for (const auto& item : GetEquipment().GetWornGearValues()) total += item.armorValue;
    return total + GetBaseDefenseValue();
}

int32_t CrewMemberData::CalculateRadiationResistanceValue() {
    int32_t total = 0;
    for (const auto& item : GetEquipment().GetWornGearValues()) total += item.radiationResistanceValue;
    return total + GetBaseRadiationResist();
}

int32_t CrewMemberData::CalculateVacuumResistanceValue() {
    int32_t total = 0;
    for (const auto& item : GetEquipment().GetWornGearValues()) total += item.vacuumResistanceValue;
    return total + GetBaseOxygenValue();
}

// Speed boosts multiply and do not add up: boosts of 0.1 and 0.2 at base speed 1 give 1.1 * 1.2 =
// 1.32, shown as 132. With no gear and no base stats the result is 100.
int32_t CrewMemberData::CalculateMovementValue() {
    float factor = 1.0f;
    for (const auto& item : GetEquipment().GetWornGearValues()) factor *= 1.0f + item.speedBoostValue;
    if (m_hasBaseStats) factor *= m_baseMovementSpeed;
    return engine::Mathf::RoundToIntHalfEven(factor * 100.0f);
}

void CrewMemberData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_firstName", m_firstName);
    SaveField(v, "m_secondName", m_secondName);
    SaveField(v, "m_primaryRole", m_primaryRole);
    SaveField(v, "m_secondaryRole", m_secondaryRole);
    SaveOwnedRecord(v, "m_appearanceSetUp", m_appearanceSetUp, NewAppearance);
    SaveOwnedRecord(v, "m_equipmentSetUp", m_equipmentSetUp, NewEquipment);
    SaveField(v, "m_age", m_age);
    SaveField(v, "m_traitGroupA", m_traitGroupA);
    SaveField(v, "m_traitA", m_traitA);
    SaveField(v, "m_traitGroupB", m_traitGroupB);
    SaveField(v, "m_traitB", m_traitB);
    SaveField(v, "m_stats", m_stats);
    SaveField(v, "m_hasBaseStats", m_hasBaseStats);
    SaveField(v, "m_baseMovementSpeed", m_baseMovementSpeed);
    SaveField(v, "m_baseDefenseValue", m_baseDefenseValue);
    SaveField(v, "m_baseOxygenValue", m_baseOxygenValue);
    SaveField(v, "m_baseRadiationResist", m_baseRadiationResist);
    SaveField(v, "m_rarity", m_rarity);
    SaveField(v, "m_characterUniqueAppearanceName", m_characterUniqueAppearanceName);
    // The rest repairs and resets a record just read; writing ends here and changes none of it.
    if (!v.IsReading()) return;
    // Rescue lists order and evict members by rarity: a value from an edited file must be one.
    auto rarity = static_cast<int32_t>(m_rarity);
    // Rarity is read as a plain number, so it can lie outside the enum. Values 0 to 3 pass; a 7,
    // for example, is logged and becomes Normal.
    if (rarity < static_cast<int32_t>(Rarity::Normal) || rarity > static_cast<int32_t>(Rarity::Legendary)) {
        DebugLogWrapper::LogWarning("Crew member " + GetHashName() + " has unknown rarity " + std::to_string(rarity) +
                                    ", read as Normal");
        m_rarity = Rarity::Normal;
    }
    // The record may have been in use before the read, so texts built from its earlier names, age
    // and traits must go. They are built again on the next request.
    ClearNameCaches();
    m_fullBio.reset();
}
