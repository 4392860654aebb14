/*
 * Looks up the active crew services anew on each call and keeps no pointer to them.
 */
#include "game/frame/crewdata/CrewMemberServices.h"

#include "engine/core/Runtime.h"

CrewMemberServices* CrewMemberServices::Find() { return engine::SceneSlot<CrewMemberServices>::FindActive(); }
