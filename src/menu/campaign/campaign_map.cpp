/*
 * Puts the campaign page together: the managers on the home screen's systems, the header with
 * difficulty and energy, the scrolling land with a marker for each level, the row for the star
 * track, and the level pop-up. The managers come first, because the later steps fill them in or
 * take them as arguments.
 */
#include "menu/campaign/campaign_map.h"

#include "core/resources/resource_database.h"
#include "engine/draw/sprite.h"
#include "menu/campaign/campaign_land.h"
#include "menu/campaign/campaign_theme.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/campaign/level_buttons.h"
#include "menu/campaign/level_popup.h"
#include "menu/home/home_screen.h"
#include "menu/home/resource_bar.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr float StarTrackHeight = 196;

/// Opens the map where the player has got to.
class ScrollToFrontier final : public Component {
    // Runs each time the map is enabled, so returning to the page scrolls to the frontier again.
    void Enabled() override { Get<ScrollView>()->ScrollTo(*SceneLevelManager::Instance()->Frontier().button); }
};

void AddTrail(Page& page, SceneLevelManager& levels) {
    const auto& land = Assets::Get<CampaignLand>("CampaignLand");
    // The sea takes the place of the page's own wall.
    page.wall.SetActive(false);
    AddCampaignSea(page, land);

    ScrollView& view = AddWidget<ScrollView>(page.body, "Map", Direction::Horizontal).Cover();
    // Pads by 156 units, 40 fewer than the star track's height.
    view.content.Padding({0, 0, 0, StarTrackHeight - 40});
    Widget& picture = AddCampaignLand(view.content, land);
    for (int i = 0; i < Count(land.stops); ++i) {
        // Markers are added in level order, so a level's index is also its place in
        // sceneLevelButtons.
        levels.sceneLevelButtons.emplace_back(AddLevelMarker(picture, i, land.trail[land.stops[i]]));
    }
    // Comes after the markers, as it scrolls to the button of one of them.
    view.object.Add<ScrollToFrontier>();
}

} // namespace

void BuildCampaignMap(HomeScreen& home) {
    CampaignThemeManager::Ensure();
    auto& levels = home.systems->Add<SceneLevelManager>();
    auto& difficulty = home.systems->Add<DifficultySelectorButtonsUI>();
    levels.bossRushThumbnail = Sprite::Named("scene_boss_rush");

    Page& page = AddPage(*home.screens, "CampaignMap", "Campaign");
    home.campaignMap = page;
    difficulty.buttons = AddDifficultyButtons(page.header);
    AddSpacer(page.header);
    AddWalletCounter(page.header, ResourceIds::Energy);
    AddTrail(page, levels);
    home.starTrack = AddRow(page.body, "StarTrack").At(Anchor::Bottom).FillWidth().Height(StarTrackHeight);

    BuildLevelPopup(*home.dialogs, levels, difficulty);
}

} // namespace orsk
