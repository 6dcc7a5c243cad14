/*
 * Builds and fills a small column with an enemy's icon and its share as a bar with a caption.
 */
#include "menu/campaign/enemy_index_slot.h"

#include "widgets/kit.h"

namespace orsk {

void EnemyIndexSlotUI::Setup(const Sprite& icon, float percentage) const {
    enemyIcon->SetSprite(&icon);
    // The bar takes a fraction: a percentage of 40 fills it to 0.4 and reads "40%".
    fillBar->SetValue(percentage / 100);
    percentText->SetText("{0:0}%", percentage);
}

EnemyIndexSlotUI& AddEnemyIndexSlot(Object& parent, std::string name) {
    Group& column = AddColumn(parent, std::move(name)).Width(150).Gap(4);
    auto& slot = column.object.Add<EnemyIndexSlotUI>();
    slot.enemyIcon = AddIcon(column, "Icon", {}, 76);
    slot.fillBar = AddProgressBar(column, "Share", Tone::Danger);
    slot.percentText = slot.fillBar->label;
    return slot;
}

} // namespace orsk
