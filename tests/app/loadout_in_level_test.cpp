/*
 * Checks that choices made outside a level reach the hero inside it. A hero is unlocked, equipped,
 * levelled once and given a trait, and the damage he has after Level_2 loads is compared with a
 * figure worked out from his assets.
 */
#include "core/definitions/hero_definition.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/scenes.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/hero_selection.h"
#include "progress/heroes/traits.h"
#include "progress/loadout/equip_manager.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using LoadoutInLevelTest = GameTest;

TEST_F(LoadoutInLevelTest, TheNextLevelGetsTheEquippedHeroWithItsLevelAndTrait) {
    options.developer = true;
    Launch("OlderCollection");
    ResourceManager& wallet = *ResourceManager::Instance();
    for (const char* id : {"ThorShard", "XPBoosterLevel1", "TraitRune"}) {
        wallet.Earn(wallet.GetByID(id), 20);
    }
    // With a single trait in the catalogue, the random roll can have only one result.
    Assets::Get<TraitCatalogue>("TraitCatalogue").allTraits = {Assets::Get<TraitSO>("BearsStrength")};
    const HeroInnitSO& thor = Assets::Get<HeroInnitSO>("Thor");
    ASSERT_TRUE(TryUnlockHero(thor));
    EquipManager::RequestEquip("Thor", DefinitionType::Hero);
    ASSERT_TRUE(HeroStatUpgradeManager::TryLevelUp(thor));
    ASSERT_TRUE(MetaTraitManager::TryRollTraitForHero("Thor", 0));

    Scenes::Load("Level_2");
    Advance(3);
    const float step = thor.heroStatUpgradeStagesSO->UpgradeStages[0].NewDamageIncrease;
    // With a base damage of 50 and a step of 5, the hero must arrive with (50 + 2 * 5) * 1.1 = 66.
    EXPECT_FLOAT_EQ(HeroManager::Instance()->tempHeroStats.Damage, (thor.heroVitalDataSO->Damage + 2 * step) * 1.1f);
}

} // namespace
} // namespace orsk
