// The saved looks of a crew member as the frame keeps them: the identifier names of the appearance
// items, the eye colour index and the voice code, with the operations the crew record calls. The
// crew subsystem's CharacterAppearanceSetUp derives from it and resolves the names against its
// appearance catalogue; a plain instance of this base (made when no crew catalogues are loaded)
// keeps the saved values and does nothing else, so a record read without them loses nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/frame/persistence/SaveFieldVisitor.h"

class BrastovaneCrewmemberData;
class CrewMemberDataAsset;

class CharacterAppearanceSetUpBase {
public:
    CharacterAppearanceSetUpBase() = default;
    virtual ~CharacterAppearanceSetUpBase() = default;

    // Every saved field, none of the caches.
    virtual std::unique_ptr<CharacterAppearanceSetUpBase> Clone() const;
    // The looks of a hand-made character.
    virtual void SetFromTemplate(const CrewMemberDataAsset& data);
    // The looks of an earlier-game crewman, mapped onto the appearance items marked as their
    // import; without an appearance catalogue there is nothing to map onto (logged).
    virtual void SetFromImport(const BrastovaneCrewmemberData& crewman);
    // Random looks from the shared random source, or following a seed.
    virtual void GenerateRandom();
    virtual void GenerateRandom(int32_t seed);
    // The model index of the base model (1: the female body); 0 while it is unknown.
    virtual int32_t GetModelTypeIndex();

    const std::optional<std::string>& GetModelTypeItem() const { return m_modelTypeItem; }
    const std::optional<std::string>& GetSkinColourItem() const { return m_skinColourItem; }
    const std::optional<std::string>& GetEyeVariantItem() const { return m_eyeVariantItem; }
    const std::optional<std::string>& GetMouthVariantItem() const { return m_mouthVariantItem; }
    const std::optional<std::string>& GetHairColourVariantItem() const { return m_hairColourVariantItem; }
    const std::optional<std::string>& GetFacialHairColourVariantItem() const { return m_facialHairColourVariantItem; }
    const std::optional<std::string>& GetHairMeshVariantItem() const { return m_hairMeshVariantItem; }
    const std::optional<std::string>& GetFacialHairMeshVariantItem() const { return m_facialHairMeshVariantItem; }
    int32_t GetEyeColour() const { return m_eyeVariantColourIndex; }
    void SetEyeColour(int32_t index) { m_eyeVariantColourIndex = index; }
    int32_t GetVoiceCode() const { return m_voiceCode; }

    void VisitSaveFields(SaveFieldVisitor& v);

    // Copies of the saved fields only; records are copied through Clone.
    CharacterAppearanceSetUpBase(const CharacterAppearanceSetUpBase& copy) = default;
    CharacterAppearanceSetUpBase& operator=(const CharacterAppearanceSetUpBase& copy) = default;

protected:
    std::optional<std::string> m_modelTypeItem;
    std::optional<std::string> m_skinColourItem;
    std::optional<std::string> m_eyeVariantItem;
    int32_t m_eyeVariantColourIndex = 0;
    std::optional<std::string> m_mouthVariantItem;
    std::optional<std::string> m_hairColourVariantItem;
    std::optional<std::string> m_facialHairColourVariantItem;
    std::optional<std::string> m_hairMeshVariantItem;
    std::optional<std::string> m_facialHairMeshVariantItem;
    int32_t m_voiceCode = 0;
};
