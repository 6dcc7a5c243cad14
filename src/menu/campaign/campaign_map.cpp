#include "menu/campaign/campaign_map.h"

#include "menu/home/home_screen.h"
#include "widgets/kit.h"

namespace orsk {

void BuildCampaignMap(HomeScreen& home) {
    Page& page = AddPage(*home.screens, "CampaignMap", "Campaign");
    home.campaignMap = page;
    home.starTrack = AddRow(page.body, "StarTrack").At(Anchor::Bottom).FillWidth().Height(170);
    home.play->Shows(page);
}

} // namespace orsk
