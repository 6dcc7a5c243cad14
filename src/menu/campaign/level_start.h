#pragma once

namespace orsk {

struct LevelData;

// The ways out of the main menu into a level. None spends anything when it refuses.

/// False, with a warning, unless a hero, three towers and a spell are equipped.
bool RequireFullLoadout();

/// Charges the energy of the selected difficulty.
void StartCampaignLevel(const LevelData& level);

/// Takes a key, and is false when there is none. The caller tests the loadout.
bool StartBossRush();

} // namespace orsk
