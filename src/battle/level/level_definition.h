#pragma once

#include "battle/waves/wave_data.h"
#include "engine/data/asset.h"
#include "progress/modes/game_mode_manager.h"

namespace orsk {

class AssetTypes;
class BossRushRewardData;
class LevelChallangeScheduleSO;
class LevelMap;
class LevelRewardSO;

/// Everything that sets one level apart from the others: a file in content/levels. The asset's name is the scene's.
///
/// A feature that differs from level to level adds its field here, and to `Fields`.
class LevelDefinition final : public Asset {
public:
    Ref<const LevelMap> map;
    GameMode mode = GameMode::Campaign;

    // ---- What is fought
    /// Unless content says otherwise: the shipped waves of its mode, which for the campaign bear the name of its map.
    WaveSources waves;

    // ---- What is paid
    /// Only the first is used.
    std::vector<Ref<const LevelRewardSO>> rewardConfigs;
    Ref<const BossRushRewardData> bossRushRewardData;

    // ---- What is dealt
    /// Optional.
    Ref<const LevelChallangeScheduleSO> challenges;

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

/// True in "Level_Tutorial".
bool IsTutorialLevel();

void RegisterLevelAssets(AssetTypes& types);

} // namespace orsk
