#pragma once

#include "menu/merge/merge_view_models.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class Chip;

/// A card of the merge screen: one of its slots, a candidate in the list, or a candidate on its way to a slot.
class MergeCard final : public Fluent<MergeCard, RarityFrame> {
public:
    static constexpr Vec2 CardSize{176, 212};

    MergeCard();

    /// An empty one has the colour of the rarity that it waits for, if any.
    void ShowSlot(const InstanceSlotViewModel& instance, std::optional<RarityType> expectedRarity = {});
    void ShowItem(const InstanceItemViewModel& item);

private:
    Image& iconImage;
    Label& levelText;
    Chip& equippedBadge;
};

/// The result of a merge, large, above its level caps.
class ResultCardView final : public Fluent<ResultCardView> {
public:
    /// The caption says what the two caps are.
    ResultCardView(float side, std::string_view caption);

    RarityFrame& frame;

    void Bind(const ResultCardViewModel& result);

private:
    Image& iconImage;
    Label& instanceLevelText;
    Chip& rarityChip;
    Label& capCaption;
    Label& maxLevelInfoText;
};

} // namespace orsk
