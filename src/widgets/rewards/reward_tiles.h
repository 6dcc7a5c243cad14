#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/math/color.h"
#include "widgets/tooltips/tooltip.h"

namespace orsk {

class Chip;
class GameEntityInstanceData;
class ItemTile;
class Sprite;
class Widget;
enum class RarityType;

/// The frame colours of owned towers and spells.
class RarityBackgroundProvider {
public:
    static Color GetBackground(RarityType rarity);
};

/// A reward's picture and amount. A tap explains it.
class RewardItemUI final : public Component {
public:
    Ref<ItemTile> tile;
    Ref<Chip> newTag;
    Vec2 tooltipOffset = TooltipBinder::Below;

    void Setup(const Sprite* icon, int amount, bool isNew, const ResourceTypeSO* so);
    void SetupIcon(const Sprite* icon, int amount, const ResourceTypeSO* resourceType);
    /// For an owned tower or spell, in the frame of its rarity.
    void SetupWithRarity(const Sprite* icon, int amount, RarityType rarity, const GameEntityInstanceData* instanceData);
    void OnClickShowTooltip();

private:
    void Dress(const Sprite* icon, int amount, Color frame);

    // The texts are kept, not their source: an instance may be merged away while its tile is still shown.
    std::string tooltipTitle;
    std::string tooltipText;
};

RewardItemUI& AddRewardItem(Object& parent);
/// Already set up for an amount of a resource.
RewardItemUI& AddRewardItem(Object& parent, const ResourceTypeSO& resource, int amount);

/// A reward that may be won, with its chance. A tap explains it.
class RewardGridItemUI final : public Component {
public:
    Ref<ItemTile> tile;

    /// A chance outside 0 to below 100 shows as a tick.
    void Setup(const Sprite* icon, std::string_view shortLabel, float dropChance);
    void OnClickShowTooltip();

private:
    Ref<const ResourceTypeSO> resourceTypeSO;
};

RewardGridItemUI& AddRewardGridItem(Object& parent);

namespace RewardUIPresenter {
/// Replaces the grid's children by a cell for each reward; a few are centred.
void FillGrid(Widget& gridContent, const std::vector<ResolvedReward>& rewards);
} // namespace RewardUIPresenter

} // namespace orsk
