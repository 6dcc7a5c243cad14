/*
 * Returns the constant GAME_VERSION as the program's version text.
 */
#include "engine/application.h"

namespace orsk {

const char* Application::Version() { return GAME_VERSION; }

} // namespace orsk
