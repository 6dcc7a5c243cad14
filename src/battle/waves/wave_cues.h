#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {

class WaveManager;

/// Greets the start and end of each wave, and each boss, with a banner and a sound.
class WaveAnnouncer final : public Component {
public:
    explicit WaveAnnouncer(WaveManager& waves);
};

/// The moments of the first two levels' waves at which the tutorial moves on.
class WaveTutorialCues final : public Component {
public:
    explicit WaveTutorialCues(WaveManager& manager);

    // The hero's ability is offered so long after the start of this wave of the first level, under this key.
    int tutorialWaveIndex = 4;
    float tutorialPublishDelay = 3;
    std::string tutorialEventKey = "Tutorial03.9";

private:
    void IntroduceHero();
    void OfferHeroAbility() const;
    static void OfferSpell();

    const WaveManager& waves;
    bool bjronspawned = false;
};

} // namespace orsk
