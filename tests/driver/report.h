#pragma once

#include <string>

// What the `print` commands say, each as one line of JSON.

namespace orsk::driver {

class Session;

std::string InterfaceReport();
std::string StatsReport(Session& session);

} // namespace orsk::driver
