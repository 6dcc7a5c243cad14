#pragma once

namespace orsk {

inline constexpr const char* MainMenuSceneName = "MainMenu";

/// Makes the home screen and every feature that is reached from it.
void BuildMainMenu();

} // namespace orsk
