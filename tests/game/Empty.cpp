#include "game/Gloamrun.h"
