#pragma once

namespace orsk {

struct HomeScreen;

/// The page with the drawn land and its trail of levels, the difficulty selector and the level pop-up. It fills in the
/// home screen's `campaignMap` and `starTrack`.
void BuildCampaignMap(HomeScreen& home);

} // namespace orsk
