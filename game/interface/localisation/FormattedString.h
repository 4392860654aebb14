// A laid-out text: the text and the character positions before which a line breaks (the list is
// the text mesh's own, reused by every layout; it outlives the formatted string that names it).
#pragma once

#include <algorithm>
#include <vector>

#include "game/interface/localisation/ProcessedString.h"

struct FormattedString {
    ProcessedStringPtr _string;
    const std::vector<int>* m_linebreaks = nullptr;

    int GetLength() const { return _string ? _string->GetLength() : 0; }
    bool IsLineBreak(int i) const {
        return m_linebreaks && std::find(m_linebreaks->begin(), m_linebreaks->end(), i) != m_linebreaks->end();
    }
};
