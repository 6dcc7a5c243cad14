#pragma once

namespace orsk::dev {

inline constexpr const char* ArenaSceneName = "Arena";

/// A level with the scripts that spawn, hurt, time and count things by hand, and the hero of a test build.
void BuildArenaScene();

} // namespace orsk::dev
