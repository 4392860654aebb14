// One page of the how-to-play book: its title, the reference that jumps and links name it by, and
// its items in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

class HowToPlayImageRefSet;

class HowToPlayInfoSection : public engine::Asset {
public:
    enum class ItemType : int32_t {
        Image = 0,
        Title = 1,
        Paragraph = 2,
        BulletPoint = 3,
        IconPoint = 4,
        LinkButton = 5
    };

    struct HowToPlaySectionItem {
        ItemType m_itemType = ItemType::Paragraph;
        // Items from the first one flagged on are left out on consoles, and so on this build.
        bool m_hideOnConsole = false;
        std::string m_text;
        HowToPlayImageRefSet* m_imageRef = nullptr;
        std::string m_iconReference;
        std::string m_linkReference;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    std::string m_titleText;
    std::string m_jumpToReference;
    std::vector<HowToPlaySectionItem> m_allItems;
};
