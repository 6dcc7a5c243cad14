#pragma once

namespace orsk::dev {

/// One tower of any kind and a dummy to shoot at, with sliders for the tower's stats.
void BuildTowerTestScene();

} // namespace orsk::dev
