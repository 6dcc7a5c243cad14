#pragma once

#include <string>

// What the `print` commands say, each as one line of JSON.

namespace orsk::driver {

class Session;

std::string InterfaceReport();
std::string SaveReport();
std::string StatsReport(Session& session);
/// Not JSON: the frame, the wall clock, the scene, and short digests of the objects, the player's record and the
/// random streams. Two runs of the same seed and script print the same lines, or one of them went astray.
std::string DigestReport();

/// The value at a path such as "heroes/Bjorn/CurrentLevel" in the record; for a list or a map, its size.
std::string SavedValue(const std::string& path);

} // namespace orsk::driver
