#pragma once

#include "engine/scene/component.h"

namespace orsk {

class LevelDefinition;

/// Makes the level's enemies as tough and as fast as the selected difficulty asks.
class DifficultyApplier final : public Component {
    void Started() override;
};

/// Plays the battle music from the first wave until the level is left.
class GameplaySoundManager final : public Component {
    void Started() override;
    void Disabled() override;
    void PlayMusic();
};

/// Introduces the reroll button to the card hand, before the first hand is dealt.
class GameplayBootstrapper final : public Component {
public:
    bool autoInitialize = true;

    void InitializeSystems();

private:
    void Created() override;
};

/// Opens the tutorial level: its first wave comes at once, and its first words a little later.
class InGameBootstrapper final : public Component {
public:
    bool autoStartTutorial = true;

private:
    void Started() override;
    void StartTutorial();
    void OnFirstPopupHidden();
};

/// Goes back to the campaign mode as the level of another mode is torn down.
class ModeTeardown : public Component {
    void Destroyed() final;
};

/// Holds the boss-rush mode for as long as its scene lasts, and offers the first wave.
class BossRushSceneBootstrap final : public ModeTeardown {
    void Started() override;
};

/// Adds what sets a level going. It comes last, as it may call the first wave.
void BuildLevelStart(const LevelDefinition& level);

} // namespace orsk
