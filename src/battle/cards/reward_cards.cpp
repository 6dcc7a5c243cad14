/*
 * Carries out the cards that act on the level itself. ExecuteAbility passes the effect to one of
 * the level's managers or helpers, and where IsEligible is overridden it tells whether the level
 * still has something for the card to act on. Fields reads a card's numbers, and
 * UpdateDescription, where there is one, writes its text from the same numbers. Placing a tower,
 * choosing an area and upgrading a tower are only started here and finish in their own
 * controllers.
 */
#include "battle/cards/reward_cards.h"

#include "battle/castle/castle_health.h"
#include "battle/hazards/area_selection.h"
#include "battle/hazards/map_areas.h"
#include "battle/level/session_loot.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower_upgrades.h"
#include "battle/waves/level_modifier.h"
#include "core/definitions/tower_definition.h"
#include "core/resources/resource_manager.h"
#include "engine/data/archive.h"
#include "engine/data/quoted_numbers.h"
#include "engine/effects/particle_effect.h"
#include "engine/math/random.h"

namespace orsk {

namespace {

/// A node under a tower is hidden too, and is not locked.
std::vector<Ref<Node>> LockedNodes() {
    std::vector<Ref<Node>> locked;
    // Hidden children have to be asked for, since a locked node is an inactive one.
    for (Node& node : LevelModifier::Instance()->PlayerNodesParent->GetAllInChildren<Node>(Hidden::Include)) {
        if (!node.object.IsActive() && !node.IsOccupied) {
            locked.emplace_back(node);
        }
    }
    return locked;
}

} // namespace

// Without a free node the tower would have nowhere to go.
bool TowerRewardSO::IsEligible() const { return InstantiateTower::Instance()->HasFreeNode(); }

// Builds nothing yet: the tower comes when the player has picked a node.
void TowerRewardSO::ExecuteAbility(Object& /*anchor*/) {
    InstantiateTower::Instance()->EnableTowerPlacementFromReward(towerType);
}

void TowerRewardSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a.Require("towerType", towerType)("statusEffectType", statusEffectType);
}

// The card's face depends on both: the type selects the look of a new tower, and AssociatedID
// finds the definition that fills it.
void TowerRewardSO::Check(Problems& problems) const {
    problems.Require(CardData.Type == CardType::CreateTower, "a tower card's Type is CreateTower");
    problems.Require(Assets::Find<TowerDefinitionSO>(AssociatedID), "AssociatedID must name a tower");
}

void EarnResourcesSO::ExecuteAbility(Object& /*anchor*/) {
    ResourceManager::Instance()->Earn(resourceRequirement.ResourceType, resourceRequirement.Amount, "InGameCard");
}

void EarnResourcesSO::UpdateDescription() {
    // An amount of 50 and an asset named Gold give " + 50 Gold ". Without a resource the text says
    // so, and no null is dereferenced.
    const auto& [resource, amount] = resourceRequirement;
    description = resource ? Format(" + {0} {1} ", amount, resource->AssetName()) : "No resource requirement set.";
}

void EarnResourcesSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a.Require("resourceRequirement", resourceRequirement);
}

void GainCastleHPSO::ExecuteAbility(Object& /*anchor*/) {
    // Called once, outside the loop, which adds nothing but an effect at each castle.
    ModifyCastleHealth(static_cast<float>(hpAmount));
    for (const CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
        SpawnEffect("Heal", castle.Position(), 4);
    }
}

void GainCastleHPSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("hpAmount", hpAmount);
}

bool UnlockNodesSO::IsEligible() const { return !LockedNodes().empty(); }

void UnlockNodesSO::ExecuteAbility(Object& /*anchor*/) {
    std::vector<Ref<Node>> locked = LockedNodes();
    // IsEligible asks the same question, but the developers' command plays cards without it.
    if (locked.empty()) {
        Log::Warning("No inactive nodes found to unlock.");
        return;
    }
    // Taking the first few of a shuffled list picks nodes at random without picking one twice.
    // With a nodeCount of 3 and 2 locked nodes, both are opened.
    Random().Shuffle(locked);
    for (int i = 0; i < Min(nodeCount, Count(locked)); ++i) {
        locked[i]->object.SetActive(true);
        SpawnEffect("Summon", locked[i]->Position());
    }
}

void UnlockNodesSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("nodeCount", nodeCount);
}

// Areas leave this parent as they are activated, so its children are the ones still to be had.
bool ActivateEnemySlowAreas::IsEligible() const {
    return LevelModifier::Instance()->EnemySlowAreasParent->ChildCount() > 0;
}

void ActivateEnemySlowAreas::ExecuteAbility(Object& /*anchor*/) {
    if (!IsEligible()) {
        Log::Warning("No enemy slow areas found!");
        return;
    }
    // The choices are gathered in a list of their own, because activating an area detaches it and
    // so changes the parent's children.
    std::vector<Ref<Object>> areas;
    for (Object& area : LevelModifier::Instance()->EnemySlowAreasParent->Children()) {
        areas.emplace_back(area);
    }
    AreaSelectionController::Instance()->StartSelection(std::move(areas), &OnAreaSelected);
}

// Detaching is what uses the area up: it is no longer among the children that IsEligible counts
// and the next selection offers.
void ActivateEnemySlowAreas::OnAreaSelected(Object& area) { ActivateAndDetach(area); }

// The numbers come from the area's definition, so the note follows when that asset is changed.
std::string ActivateEnemySlowAreas::Note() const {
    return QuoteNumbers(CardInfo, Assets::Get<AreaDefinition>("EnemySlowArea"));
}

void ActivateEnemySlowAreas::UpdateDescription() {
    description = Format(areaCount == 1 ? "Activates an enemy slow area on the map."
                                        : "Activates {0} enemy slow areas on the map.",
                         areaCount);
}

void ActivateEnemySlowAreas::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("areaCount", areaCount);
}

bool ActivateEnemyTrapAreaSO::IsEligible() const {
    return LevelModifier::Instance()->EnemyDamageAreasParent->ChildCount() > 0;
}

// The player has no say here, unlike with the slow areas, where a selection is started.
void ActivateEnemyTrapAreaSO::ExecuteAbility(Object& /*anchor*/) {
    ActivateRandomChildren(*LevelModifier::Instance()->EnemyDamageAreasParent, trapAreaCount);
}

std::string ActivateEnemyTrapAreaSO::Note() const {
    return QuoteNumbers(CardInfo, Assets::Get<AreaDefinition>("EnemyDamageArea"));
}

void ActivateEnemyTrapAreaSO::UpdateDescription() {
    description = Format("Activates {0} random enemy trap areas on the map.", trapAreaCount);
}

void ActivateEnemyTrapAreaSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("trapAreaCount", trapAreaCount);
}

void MetaDropModifierSO::ExecuteAbility(Object& /*anchor*/) {
    for (const auto category : EnumValues<ResourceTypeSO::ResourceCategory>()) {
        // The modifier is the part above 1: a multiplier of 1.25 adds 0.25 to each category, which
        // the description gives as 25%.
        LootModifierManager::Instance()->AddDropRateModifier(category, luckChanceMultiplier - 1);
    }
}

void MetaDropModifierSO::UpdateDescription() {
    description = Format("Increases enemy drop chance by {0:0.##}%", (luckChanceMultiplier - 1) * 100);
}

void MetaDropModifierSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("luckChanceMultiplier", luckChanceMultiplier);
}

// Only switches the mode on; no tower has been chosen at this point.
void UpgradeTowerSO::ExecuteAbility(Object& /*anchor*/) {
    UpgradeTowerRewardRunTimeController::Instance()->EnableUpgradeMode();
}

} // namespace orsk
