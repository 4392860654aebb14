// A base model: the body mesh, its model index (0 the male body, 1 the female body, any other
// value a body of its own) and the audio events of its gibberish voices and cries of pain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

class CharacterAppearanceCatalogueItemModelType : public CharacterAppearanceCatalogueItem {
public:
    static constexpr int32_t c_femaleModelIndex = 1;

    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override { return CharacterAppearanceType::BaseModelType; }

    const std::string& GetMesh() const { return m_mesh; }
    int32_t GetModelIndex() const { return m_modelTypeIndex; }
    int32_t GetMaxJabbers() const { return static_cast<int32_t>(m_jabberVoices.size()); }
    // The event at the index wrapped into its own list; empty when the list is.
    const std::string& GetJabberEvent(int32_t index) const;
    const std::string& GetYelpEvent(int32_t index) const;

private:
    std::string m_mesh;
    int32_t m_modelTypeIndex = 0;
    std::vector<std::string> m_jabberVoices;
    std::vector<std::string> m_jabberYelps;
};
