#include "game/frame/crewdata/CrewMemberServices.h"

#include "engine/core/Runtime.h"

CrewMemberServices* CrewMemberServices::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<CrewMemberServices>() : nullptr;
}
