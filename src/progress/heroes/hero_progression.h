#pragma once

#include "core/resources/resource_type.h"

namespace orsk {

class AssetTypes;
class HeroInnitSO;
struct HeroSaveData;
struct UpgradeInfo;

/// The prices of raising a hero that are the same for all of them.
class HeroProgression final : public Asset {
public:
    static const HeroProgression& Get() { return Assets::Get<HeroProgression>("HeroProgression"); }

    /// The experience that level 1 needs, and the factor by which the need grows with each level.
    int xpBase = 80;
    float xpGrowth = 1.35f;

    /// In the hero's shards, for each step.
    int awakeningCost = 10;

    Ref<const ResourceTypeSO> levelCapIncreaseResource;
    int levelCapIncreaseCost = 5;
    int levelCapIncreaseAmount = 10;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

int HeroLevelCap(const HeroInnitSO& hero, const HeroSaveData& record);
/// What the next level costs and gives. Null at the hero's cap, and at the end of its track.
const UpgradeInfo* NextHeroStage(const HeroInnitSO& hero, const HeroSaveData& record);

// These pay and save, or else change nothing.
bool TryUnlockHero(const HeroInnitSO& hero);
bool TryRaiseHeroLevelCap(std::string_view heroID);

void RegisterHeroProgressionAssets(AssetTypes& types);

} // namespace orsk
