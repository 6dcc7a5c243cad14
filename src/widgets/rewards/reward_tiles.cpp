/*
 * Makes and fills two kinds of reward tile: one for a reward that was granted, with an amount, and
 * one for a reward that may be won, with a chance. The `Add` functions build the tile, attach the
 * component that drives it and route taps to that component. A setup call then sets the picture
 * and what the tooltip will say, and a tap sends this to the scene's shared tooltip. Setup has to
 * follow the `Add` call, since it writes through the `tile` reference set there.
 */
#include "widgets/rewards/reward_tiles.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// Four rewards are still centred; a fifth moves the grid to the top left, with the indent below.
constexpr int MostCentredCells = 4;
/// The left edge of a grid that is not centred.
constexpr float FullGridIndent = 45;

Color PlainFrame() { return Theme::Get().Of(Tone::Neutral); }

} // namespace

Color RarityBackgroundProvider::GetBackground(RarityType rarity) { return Theme::Get().Of(rarity); }

void RewardItemUI::Setup(const Sprite* icon, int amount, bool isNew, const ResourceTypeSO* so) {
    SetupIcon(icon, amount, so);
    newTag->SetActive(isNew);
}

// Without a resource the tile still gets its picture and amount, but its title stays empty and a
// tap shows no tooltip.
void RewardItemUI::SetupIcon(const Sprite* icon, int amount, const ResourceTypeSO* resourceType) {
    Dress(icon, amount, PlainFrame());
    if (resourceType) {
        tooltipTitle = resourceType->resourceName;
        tooltipText = resourceType->description;
    }
}

// The frame takes the rarity's colour even when there is no instance or its definition is not
// found; just the tooltip is missing then. Whatever is not a tower is looked up among the
// abilities.
void RewardItemUI::SetupWithRarity(const Sprite* icon, int amount, RarityType rarity,
                                   const GameEntityInstanceData* instanceData) {
    Dress(icon, amount, RarityBackgroundProvider::GetBackground(rarity));
    if (!instanceData) {
        return;
    }
    const MetaSaveManager& save = *MetaSaveManager::Instance();
    if (instanceData->Type == EntityType::Tower) {
        if (const auto* tower = save.towerDatabase->Get(instanceData->DefinitionID)) {
            tooltipTitle = tower->towerName;
            tooltipText = tower->description;
        }
    } else if (const auto* spell = save.abilityDatabase->Get(instanceData->DefinitionID)) {
        tooltipTitle = spell->abilityID;
        tooltipText = spell->Description();
    }
}

void RewardItemUI::OnClickShowTooltip() {
    if (tooltipTitle.empty()) {
        Log::Info("[RewardItemUI] No tooltip data available.");
    } else {
        TooltipBinder::Ensure().Show(tooltipTitle, tooltipText, object, tooltipOffset);
    }
}

// Clearing the title keeps a reused tile from explaining its previous reward. The old text may
// stay, because a tap tests the title before it uses either.
void RewardItemUI::Dress(const Sprite* icon, int amount, Color frame) {
    tile->Set(icon, Format("x{0}", amount)).frameColor = frame;
    tooltipTitle.clear();
}

RewardItemUI& AddRewardItem(Object& parent) {
    ItemTile& tile = AddItemTile(parent, "Reward");
    RewardItemUI& item = tile.object.Add<RewardItemUI>();
    item.tile = tile;
    // The tag starts hidden and lets taps through, so it does not block the tooltip of the tile
    // beneath it. `Setup` is what switches it on or off; the other setup methods leave it as it
    // is.
    item.newTag = AddChip(tile, "NewTag", "NEW").CenteredAt(Anchor::Top).PassingTaps().Inactive();
    tile.Does(item, &RewardItemUI::OnClickShowTooltip);
    return item;
}

RewardItemUI& AddRewardItem(Object& parent, const ResourceTypeSO& resource, int amount) {
    RewardItemUI& item = AddRewardItem(parent);
    item.SetupIcon(resource.resourceIcon, amount, &resource);
    return item;
}

// A chance of 25 reads "25%", while 100 and the -1 that `FillGrid` passes both give the tick. The
// resource is found by its icon, and may be null.
void RewardGridItemUI::Setup(const Sprite* icon, std::string_view shortLabel, float dropChance) {
    tile->Set(icon, shortLabel);
    tile->corner.SetText(dropChance >= 0 && dropChance < 100 ? Format("{0}%", dropChance) : "✓");
    resourceTypeSO = ResourceManager::Instance()->GetByIcon(icon);
}

void RewardGridItemUI::OnClickShowTooltip() {
    if (resourceTypeSO) {
        TooltipBinder::Ensure().Show(*resourceTypeSO, object);
    } else {
        Log::Warning("[RewardGridItemUI] Tooltip için ResourceTypeSO bulunamadı. ({0})", object.name);
    }
}

RewardGridItemUI& AddRewardGridItem(Object& parent) {
    ItemTile& tile = AddItemTile(parent, "RewardCell");
    RewardGridItemUI& cell = tile.object.Add<RewardGridItemUI>();
    cell.tile = tile;
    tile.frameColor = PlainFrame();
    tile.Does(cell, &RewardGridItemUI::OnClickShowTooltip);
    return cell;
}

void RewardUIPresenter::FillGrid(Widget& gridContent, const std::vector<ResolvedReward>& rewards) {
    gridContent.object.DestroyChildren();
    const bool centred = Count(rewards) <= MostCentredCells;
    // Alignment and indent are both written on each fill, so a grid that held many rewards loses
    // its indent when it is next filled with a few.
    Layout& layout = gridContent.EditLayout();
    layout.align = centred ? Anchor::Center : Anchor::TopLeft;
    layout.padding.low.x = centred ? 0 : FullGridIndent;
    for (const ResolvedReward& reward : rewards) {
        AddRewardGridItem(gridContent).Setup(reward.Resource->resourceIcon, ToText(reward.Amount), -1);
    }
}

} // namespace orsk
