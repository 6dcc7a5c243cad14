/*
 * Builds the table of asset types that LoadContent needs to read the content. One AssetTypes value
 * is handed in turn to a registration function from each area of the game, from the engine's
 * audio, models and effects through progress, battle and menus to the developer tools, and the
 * filled table is returned. Both the launch and the content check call this, so they work from the
 * same set of types.
 */
#include "app/asset_types.h"

#include "battle/abilities/abilities.h"
#include "battle/cards/card_scene.h"
#include "battle/castle/castle.h"
#include "battle/enemies/enemy_assets.h"
#include "battle/hazards/challenge_scheduler.h"
#include "battle/heroes/hero_templates.h"
#include "battle/hud/hud.h"
#include "battle/level/level_definition.h"
#include "battle/perks/perks.h"
#include "battle/towers/tower_scene.h"
#include "battle/waves/wave_data.h"
#include "core/core_assets.h"
#include "core/save/save_settings.h"
#include "devtools/dev_assets.h"
#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "menu/adverts/house_advert_screen.h"
#include "menu/castle/castle_upgrade_manager.h"
#include "menu/chests/chest_data.h"
#include "menu/collection/collection_slot.h"
#include "menu/converter/convertable_database.h"
#include "menu/daily/daily_rewards_panel.h"
#include "menu/home/main_menu_assets.h"
#include "menu/level_up/level_up_manager.h"
#include "menu/offers/offer_definition.h"
#include "menu/offline/offline_gold.h"
#include "menu/quests/quest_chain.h"
#include "menu/shop/shop_catalog.h"
#include "menu/stars/star_reward_track.h"
#include "menu/summons/summon_pool.h"
#include "progress/campaign/level_database.h"
#include "progress/energy/energy_manager.h"
#include "progress/heroes/hero_progression.h"
#include "progress/quests/quest_definition.h"
#include "progress/tutorial/tutorial_step.h"
#include "widgets/kit/theme.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

// Each call starts from an empty table and returns it by value, so callers share nothing through
// it. A new area of content needs its header included above and its registration call added here;
// with that, both the game and --check-content learn of it.
AssetTypes GameAssetTypes() {
    AssetTypes types;
    RegisterAudioAssets(types);
    RegisterModelAssets(types);
    RegisterEffectAssets(types);
    RegisterSpriteAssets(types);
    RegisterLandscapeAssets(types);
    RegisterCoreAssets(types);
    RegisterSaveAssets(types);
    RegisterCampaignAssets(types);
    RegisterEnergyAssets(types);
    RegisterHeroProgressionAssets(types);
    RegisterMainMenuAssets(types);
    RegisterQuestAssets(types);
    RegisterThemeAssets(types);
    RegisterTutorialAssets(types);
    RegisterEnemyAssets(types);
    RegisterWaveAssets(types);
    RegisterCastleAssets(types);
    RegisterAbilityAssets(types);
    RegisterHeroUnitAssets(types);
    RegisterPerkAssets(types);
    RegisterLevelAssets(types);
    RegisterHudAssets(types);
    RegisterTowerAssets(types);
    RegisterCardAssets(types);
    RegisterHazardAssets(types);
    RegisterCollectionAssets(types);
    RegisterSummonAssets(types);
    RegisterChestAssets(types);
    RegisterDailyRewardAssets(types);
    RegisterOfflineGoldAssets(types);
    RegisterStarRewardRules(types);
    RegisterLevelUpAssets(types);
    RegisterCastleUpgradeAssets(types);
    RegisterConverterAssets(types);
    RegisterShopAssets(types);
    RegisterOfferAssets(types);
    RegisterAdvertAssets(types);
    RegisterQuestChainAssets(types);
    // Registered whether or not developer mode is on: this function takes no options, so the types
    // do not differ between an ordinary launch, a developer launch and a content check.
    dev::RegisterDeveloperAssets(types);
    return types;
}

} // namespace orsk
