#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class BaseHero;
class Button;
class HeroInnitSO;
class HeroVitalDataSO;

/// Brings the selected hero into the level with its corner of the interface, unless the tutorial is to do so.
class HeroInnitialization final : public Singleton<HeroInnitialization> {
public:
    Ref<Object> heroUIArea;
    Ref<Object> heroSpawnPointTransform;
    /// Empty until there is a hero.
    Ref<BaseHero> HeroInGame;
    Ref<Button> ability1Button;

    /// For developers: spawns the first of `heroes`, with its base stats.
    bool debug = false;
    std::vector<Ref<const HeroInnitSO>> heroes;

    Event<> OnHeroAbilityUnlocked;

    void SummonHero();
    /// The tutorial's summon, which always brings Bjorn.
    void ForceSummonHero();
    void UnlockAbilityForTutorial() const;
    void UnlockAbility() const { OnHeroAbilityUnlocked(); }

private:
    void Started() override;
    void SpawnSelected();
    void Spawn(const HeroInnitSO& definition, const HeroVitalDataSO& stats);
};

/// Adds the level's spawner. The hero comes when the level starts.
HeroInnitialization& BuildHeroSpawn(Vec3 spawnPoint, Object& uiArea);

} // namespace orsk
