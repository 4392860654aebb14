// The how-to-play book's contents: categories of pages, in the order the book lists them.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"

class HowToPlayInfoSection;

class HowToPlayAllPages : public engine::Asset {
public:
    struct CategoryHeading {
        std::string m_categoryName;
        std::vector<HowToPlayInfoSection*> m_allPages;
        // A category with a header shows a group title and prefixes its pages' titles.
        bool m_hasHeader = false;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<CategoryHeading> m_allCategories;
};
