// A badge pinned to the border of the interface for an away-team member who is off screen: its
// number, an arrow toward it, and touches that go to the member. The manager makes one per member
// at the departure and destroys them on return.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class AwayTeamEdgeMarkerUISelectable;
class CharacterAvatar;

class AwayTeamCharacterEdgeMarker : public engine::Component {
public:
    struct Margins {
        float up = 0, down = 0, left = 0, leftLow = 0, right = 0;
        // Below this distance from the bottom border the lower-left margin applies.
        float useLowEdgeOffsetHeight = 0;
    };
    struct Placement {
        bool onScreen = true;
        float x = 0, y = 0;
    };
    // Where the badge goes for a point (x, y) relative to the centre of an interface w by h: on
    // screen inside the margins, else on the border in the point's direction.
    static Placement PlaceOnBorder(float x, float y, float w, float h, const Margins& m);

    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    void SetUp(CharacterAvatar* member, int index);
    CharacterAvatar* GetMember() const;
    bool IsBadgeShown() const { return m_badgeShown; }

    engine::Handle<engine::GameObject> m_edgeMarkerEnable;
    engine::Handle<AwayTeamEdgeMarkerUISelectable> m_selectable;
    engine::Vector3 m_trackingOffsetPosition;
    float m_edgeOffsetU = 40, m_edgeOffsetD = 40, m_edgeOffsetL = 40, m_edgeOffsetLLow = 40, m_edgeOffsetR = 40;
    float m_useLowEdgeOffsetHeight = 0;

private:
    engine::Handle<CharacterAvatar> m_characterAvatar;
    int m_index = 0;
    bool m_badgeShown = false;
};
