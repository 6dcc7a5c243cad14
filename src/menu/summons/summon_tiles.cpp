/*
 * Draws an outcome in two forms: a row of the index with its chance, and a larger tile for the
 * showcase. Both look the outcome up by id in a given pool. The row is filled by whoever adds it,
 * while the tile fills itself when it is enabled.
 */
#include "menu/summons/summon_tiles.h"

#include "menu/summons/summon_pool.h"
#include "widgets/kit.h"

namespace orsk {

void SummonInfoItemUI::Setup(std::string_view id, const SummonItemDatabase& db) {
    if (const SummonItemSO* item = db.Find(id)) {
        // The amount is shown for resources alone, so 50 of one reads "x50" and a hero has no
        // number.
        iconImage->Set(item->Icon, item->resourceReward ? Format("x{0}", item->amount) : "");
        iconImage->SetRarity(item->RarityType);
        nameText->SetText(item->displayName);
        chanceText->SetText("%{0}", item->dropRate);
    }
}

void SummonItemUI::Setup(std::string_view id) {
    if (const SummonItemSO* item = summonItemDatabase->Find(id)) {
        iconImage->Set(item->Icon).SetRarity(item->RarityType);
        nameText->SetText(item->displayName);
    } else {
        Log::Warning("[RewardUI] Item not found for ID: {0}", id);
    }
}

// The row comes back without content, and the caller must call Setup, as PopulateIndexPage does.
SummonInfoItemUI& AddSummonInfoItem(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& plate = AddPlate(parent, "Outcome").Row(theme.gap).Padding(theme.smallGap * 1.4f);
    auto& item = plate.object.Add<SummonInfoItemUI>();
    item.iconImage = AddItemTile(plate, "Tile").Sized(120);
    // The row already names the outcome and its chance, so its tile is only a picture.
    item.iconImage->SetEnabled(false);
    Group& words = AddColumn(plate, "Words").Flex().Gap(0).Align(Anchor::Left);
    item.nameText = AddLabel(words, "Name").FillWidth().AlignLeft();
    item.chanceText = AddLabel(words, "Chance", {}, TextStyle::Heading);
    return item;
}

SummonItemUI& AddSummonItem(Object& parent, const SummonItemDatabase& pool, int id) {
    // Enabled calls Setup, which uses the pool, the tile, the label and the ID. All four must be
    // assigned before this function returns, while the wiring object is still in scope.
    const Wiring wiring;
    Group& column = AddColumn(parent, Format("Featured_{0}", id)).Gap(Theme::Get().smallGap);
    auto& item = column.object.Add<SummonItemUI>();
    item.iconImage = AddItemTile(column, "Tile").Sized(220);
    item.iconImage->SetEnabled(false);
    item.iconImage->icon.Cover(Theme::Get().gap);
    item.nameText = AddLabel(column, "Name", {}, TextStyle::Strong);
    item.summonItemDatabase = pool;
    item.ID = id;
    return item;
}

} // namespace orsk
