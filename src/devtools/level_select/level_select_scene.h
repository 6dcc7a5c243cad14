#pragma once

namespace orsk::dev {

/// The main menu under the other way of choosing a level: the carousel and the difficulty drop-down.
void BuildLevelSelectScene();

} // namespace orsk::dev
