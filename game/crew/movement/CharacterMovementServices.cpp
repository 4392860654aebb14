#include "game/crew/movement/CharacterMovementServices.h"
