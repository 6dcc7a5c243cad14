#pragma once

namespace orsk {

class AssetTypes;

/// The rules that tie the files of a level together: that the menu tells the truth about it, that it pays what is
/// promised, and that everything to collect can be earned without luck.
void RegisterCampaignRules(AssetTypes& types);

} // namespace orsk
