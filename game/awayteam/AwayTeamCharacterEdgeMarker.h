// A badge pinned to the border of the interface for an away-team member who is off screen: its
// number and name, an arrow toward it, its selection and hover, its health, while it is down the
// seconds it has left, and touches that go to the member. The manager makes one per member at the
// departure and destroys them on return.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class Transform;
}
class AwayTeamEdgeMarkerUISelectable;
class CharacterAvatar;
class IProgressBar;
class SetActiveWrapper;
class TextSetter;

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
    // The badge's parts for a member off screen, the badge at height badgeY on the interface and
    // the member in direction (dx, dy) from it.
    void ShowState(CharacterAvatar& member, float badgeY, float dx, float dy);
    CharacterAvatar* GetMember() const;
    bool IsBadgeShown() const { return m_badgeShown; }

    // The arrow's turn for a direction (x, y) on the interface: the angle about the view axis that
    // turns the node's up towards it, in degrees; 0 for no direction.
    static float ArrowAngle(float x, float y);

    engine::Handle<engine::GameObject> m_edgeMarkerEnable;
    engine::Handle<SetActiveWrapper> m_selected;
    engine::Handle<SetActiveWrapper> m_highlighted;
    engine::Handle<SetActiveWrapper> m_incapacitated;
    engine::Handle<SetActiveWrapper> m_aliveRoot;
    engine::Handle<SetActiveWrapper> m_incapacitatedRotateNode;
    engine::Handle<SetActiveWrapper> m_aliveRotateNode;
    engine::Handle<TextSetter> m_crewName;
    engine::Handle<TextSetter> m_number;
    engine::Handle<IProgressBar> m_healthBar;
    // Present on the badge; nothing drives them.
    engine::Handle<IProgressBar> m_radiationBar;
    engine::Handle<IProgressBar> m_oxygenBar;
    // Where the label part sits while the badge is on the lower half, and on the upper half.
    engine::Vector3 m_rootAbovePosition;
    engine::Vector3 m_rootBelowPosition;
    engine::Handle<engine::Transform> m_rotateNode;
    engine::Handle<engine::Transform> m_moveAboveOrBelowTransform;
    engine::Handle<AwayTeamEdgeMarkerUISelectable> m_selectable;
    engine::Handle<TextSetter> m_countdownText;
    engine::Vector3 m_trackingOffsetPosition;
    float m_edgeOffsetU = 40, m_edgeOffsetD = 40, m_edgeOffsetL = 40, m_edgeOffsetLLow = 40, m_edgeOffsetR = 40;
    float m_useLowEdgeOffsetHeight = 0;

private:
    engine::Handle<CharacterAvatar> m_characterAvatar;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_incapicatedCounter;
    int m_shownCountdown = -1;
    int m_index = 0;
    bool m_badgeShown = false;
};
