#include "game/crew/CharacterMovementServices.h"
