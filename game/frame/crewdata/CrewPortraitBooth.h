// The character photo booth as crew records see it. The booth dresses a character from a record
// and renders its portrait, so it lives with the crew's graphics; records reach it through this
// interface only, found as the scene-wide manager of this type.
#pragma once

#include "game/frame/core/Singleton.h"

class CrewMemberData;

class CrewPortraitBooth : public OstervaineCommon::Singleton<CrewPortraitBooth> {
public:
    // Associates a 128 by 128 render texture with the record in the texture pool when it has none
    // and queues the record's render: the texture is there at once and filled some frames later.
    virtual void RenderForCrewman(CrewMemberData& record) = 0;
};
