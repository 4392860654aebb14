/*
 * Keeps the members as handles in the order they joined. The front one leads, so erasing it
 * promotes the next without further work.
 */
#include "game/combat/wings/FighterWing.h"

#include <algorithm>

#include "game/combat/wings/FighterWingMember.h"

void FighterWing::Add(FighterWingMember* member) {
    // Null is ignored, but duplicates are not checked for; FighterWingMember::AddToWing leaves the
    // old wing before it joins.
    if (member) m_allWingMembers.emplace_back(member);
}

void FighterWing::Remove(FighterWingMember* member) {
    auto it = std::find(m_allWingMembers.begin(), m_allWingMembers.end(), engine::Handle<FighterWingMember>(member));
    if (it != m_allWingMembers.end()) m_allWingMembers.erase(it);
}

FighterWingMember* FighterWing::GetLeadMember() const {
    return m_allWingMembers.empty() ? nullptr : m_allWingMembers.front().Get();
}

int FighterWing::GetIndex(const FighterWingMember* member) const {
    for (size_t i = 0; i < m_allWingMembers.size(); ++i)
        if (m_allWingMembers[i] == member) return static_cast<int>(i);
    return -1;
}
