// One block of the credits roll and its lines, shown only in builds that carry all of its flags.
// The strings are shown as written (names are not translated).
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine

enum class CreditItemType : int32_t { Logo = 0, Entry = 1, Header = 2 };

struct CreditsItem {
    CreditItemType m_itemType = CreditItemType::Entry;
    // Replaces the type's line template when set.
    engine::Template* m_overrideTemplate = nullptr;
    std::string m_title;
    std::string m_text;
    std::string m_smallText;
    engine::Texture* m_texture = nullptr;
    float m_textureScale = 1.0f;
    std::vector<std::string> m_onlyWithBuildFlags;
    void VisitFields(engine::FieldVisitor& v);
};

class CreditsChunk : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<std::string> m_onlyWithBuildFlags;
    std::vector<CreditsItem> m_allCredits;
};
