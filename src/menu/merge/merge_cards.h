#pragma once

#include "menu/merge/merge_view_models.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class Chip;

/// A tower or spell as the merge screen shows it.
class MergeCard : public Fluent<MergeCard, RarityFrame> {
public:
    static constexpr Vec2 CardSize{176, 212};

protected:
    MergeCard();

    void Show(const InstanceSlotViewModel& instance);

    Image& iconImage;
    Label& levelText;
};

/// One of the three slots.
class MergeSlotView final : public Fluent<MergeSlotView, MergeCard> {
public:
    /// An empty one has the colour of the rarity that it waits for, if any.
    void Bind(const InstanceSlotViewModel& slot, std::optional<RarityType> expectedRarity);
};

/// A candidate, in the list or on its way to a slot.
class InstanceItemView final : public Fluent<InstanceItemView, MergeCard> {
public:
    InstanceItemView();

    void Bind(const InstanceItemViewModel& item);

private:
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
