/*
 * Registers a piece whose whole behaviour comes from TurningPiece.
 */
#include "levels/volume1/logic_lv128_normal.h"

namespace levels {

NOGGLE_COMPONENT(LogicLv128Normal)

}  // namespace levels
