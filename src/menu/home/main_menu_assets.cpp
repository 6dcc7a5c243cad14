/*
 * Registers the main menu's asset types and requires one named asset of each, so content must hold
 * a BossRoster, BossRushKeys and CampaignLand.
 */
#include "menu/home/main_menu_assets.h"

#include "engine/data/content.h"
#include "menu/campaign/campaign_land.h"
#include "menu/modes/boss_rush_panel.h"
#include "progress/modes/boss_rush_keys.h"

namespace orsk {

void RegisterMainMenuAssets(AssetTypes& types) {
    types.Add<CampaignLand, BossRoster, BossRushKeyConfigSO>();
    types.Require<BossRoster>("BossRoster");
    types.Require<BossRushKeyConfigSO>("BossRushKeys");
    types.Require<CampaignLand>("CampaignLand");
}

} // namespace orsk
