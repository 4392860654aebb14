// Marks a touchable as one of the ship's walk areas (the ship interior implements it): a touch that
// such an area takes counts as touching an object only while a crew member is selected.
#pragma once

class TouchWalkArea {
public:
    virtual ~TouchWalkArea() = default;
};
