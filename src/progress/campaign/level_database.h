#pragma once

#include "core/definitions/difficulty.h"
#include "engine/data/asset.h"

namespace orsk {

class AssetTypes;
class Sprite;

enum class EnemyIndexType { Standard, Fast, Tank, Archer };

/// One row of a level's enemy mix.
struct EnemyIndex {
    EnemyIndexType type = EnemyIndexType::Standard;
    /// From 0 to 100.
    float percentage = 0;

    void Fields(Archive& a);
};

/// A campaign level as the menu knows it.
struct LevelData {
    /// The key of its stars and unlocks in the save.
    std::string id;
    std::string sceneName;
    std::string displayName;
    Ref<const Sprite> thumbnail;
    bool unlockedByDefault = false;
    Ref<const Sprite> bossSprite;
    std::string bossName;
    int normalRequiredEnergy = 0;
    int hardRequiredEnergy = 0;
    int NoMercyRequiredEnergy = 0;
    int NigtmareRequiredEnergy = 0;
    std::vector<EnemyIndex> enemyCompositions;

    int RequiredEnergy(MapDiffuculty difficulty) const;
    /// Whether the player has opened it on that difficulty.
    bool IsUnlocked(MapDiffuculty difficulty) const;

    void Fields(Archive& a);
};

/// The campaign in order. A level's place in it is its level index.
class LevelDatabase final : public Asset {
public:
    static const LevelDatabase& Get() { return Assets::Get<LevelDatabase>("LevelDatabase"); }

    std::vector<LevelData> levels;

    /// -1 when there is no such level.
    int IndexOf(std::string_view id) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterCampaignAssets(AssetTypes& types);

} // namespace orsk
