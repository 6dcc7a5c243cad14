/*
 * Puts the hero into the level. Started leads either to the debug hero or to SummonHero, which
 * holds back where the tutorial calls ForceSummonHero instead. Both summons go through
 * SpawnSelected, which refreshes the stats and refuses a second hero, and then Spawn, which joins
 * the unit, its interface and its ability.
 */
#include "battle/heroes/hero_spawn.h"

#include "battle/abilities/ability_button.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_ability.h"
#include "battle/heroes/hero_ui.h"
#include "battle/hud/hero_hud_references.h"
#include "battle/level/level_definition.h"
#include "core/definitions/definition_database.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/scenes.h"
#include "progress/campaign/level_progression.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit/pop.h"

namespace orsk {
namespace {

// The same scene on another difficulty does not count as the first level.
bool IsFirstLevel() {
    return Scenes::ActiveName() == "Level_1" && PlayerSave().selectedDifficulty == MapDiffuculty::Normal;
}

} // namespace

void HeroInnitialization::Started() {
    if (debug) {
        Spawn(*heroes.at(0), *heroes.at(0)->heroVitalDataSO);
    } else {
        SummonHero();
    }
}

void HeroInnitialization::SummonHero() {
    // The first level waits only while it has no stars, so a replay after earning some brings the
    // selected hero at once.
    const bool waitsForTutorial =
        IsTutorialLevel() || (IsFirstLevel() && LevelProgressionSystem::GetLevelStars("0") == 0);
    if (!waitsForTutorial) {
        SpawnSelected();
    }
}

void HeroInnitialization::ForceSummonHero() {
    if (!HeroInGame) {
        // The selection is made before SpawnSelected, which takes its hero from HeroManager.
        HeroSelectionManager::Instance()->SelectHero(*MetaSaveManager::Instance()->heroDatabase->Get("Bjorn"));
        SpawnSelected();
        // Where this leaves the button hidden, UnlockAbilityForTutorial brings it in later.
        ability1Button->SetActive(!IsTutorialLevel() && !IsFirstLevel());
        SpawnEffect("Summon", HeroInGame->Position(), 1.5f);
        Audio::Play("Summon");
    }
    // The event goes out even if the hero was already there, so whoever waits for it is not left
    // hanging.
    After(1, [] { EventBus::Publish("Tutorial03.8"); });
}

void HeroInnitialization::UnlockAbilityForTutorial() const {
    // Repeated unlocks do nothing once the button is active.
    if (ability1Button && !ability1Button->IsActiveSelf()) {
        PopIn(*ability1Button);
    }
}

void HeroInnitialization::SpawnSelected() {
    HeroManager& manager = *HeroManager::Instance();
    // HandleStatData must run before selectedHeroInnit and tempHeroStats are read below.
    manager.HandleStatData();
    if (manager.selectedHeroInnit && !HeroInGame) {
        Spawn(*manager.selectedHeroInnit, manager.tempHeroStats);
    }
}

void HeroInnitialization::Spawn(const HeroInnitSO& definition, const HeroVitalDataSO& stats) {
    const Object& place = *heroSpawnPointTransform;
    Object& unit = Instantiate(*definition.HeroPrefab, place.Position(), place.Rotation());
    unit.name = definition.HeroID;
    HeroInGame = unit.Get<BaseHero>();
    // The stats are set before the interface is joined to the unit, because the health bar reads
    // the hero's maximum directly.
    HeroInGame->SetHeroVitalParameters(stats);

    auto& widgets = *Instantiate(*definition.HeroUIPrefab, heroUIArea).Get<HeroGameplayUIReferenceHolder>();
    ability1Button = widgets.ability1Button;
    unit.Get<BaseHeroUI>()->SetHeroGameplayUI(widgets);

    const HeroActiveAbilityData& active = definition.HeroActiveAbilityData;
    unit.Get<HeroActiveAbilityComponent>()->SetActiveAbility(*active.heroAbilitySO, active.Cooldown);
}

HeroInnitialization& BuildHeroSpawn(Vec3 spawnPoint, Object& uiArea) {
    HeroManager::Ensure();
    Object& place = NewObject("HeroSpawn", spawnPoint);
    // Towards the player.
    place.SetRotation(Quat::Euler(0, 180, 0));
    auto& spawner = place.Add<HeroInnitialization>();
    spawner.heroSpawnPointTransform = place;
    spawner.heroUIArea = uiArea;
    // UnlockAbility only raises this event, and the subscription here is what makes the button
    // appear.
    spawner.OnHeroAbilityUnlocked.Add(spawner, &HeroInnitialization::UnlockAbilityForTutorial);
    return spawner;
}

} // namespace orsk
