/*
 * Lists the fields of a reward row for the archive and turns a row into the icon, title,
 * description and amount that a display needs. LookOf takes the first reference that is set, so a
 * row that holds a resource and a hero shows the resource. A row with none set falls through to an
 * empty look with a null icon.
 */
#include "core/rewards/reward_entry.h"

#include "core/definitions/definition_database.h"
#include "core/resources/resource_type.h"
#include "engine/data/archive.h"
#include "engine/math/scalar.h"

namespace orsk {

void RewardEntry::Fields(Archive& a) {
    a("resourceType", resourceType)("amount", amount)("resourceHero", resourceHero)("resourceTower", resourceTower);
    a("resourceSpell", resourceSpell)("isNewUnlock", isNewUnlock);
}

RewardLook LookOf(const RewardEntry& reward) {
    if (const ResourceTypeSO* resource = reward.resourceType) {
        return {resource->resourceIcon, resource->resourceName, resource->description, reward.amount};
    }
    if (const HeroInnitSO* hero = reward.resourceHero) {
        return {hero->HeroCollectionPortreSprite, hero->HeroName, hero->HeroDescription, reward.amount};
    }
    if (const TowerDefinitionSO* tower = reward.resourceTower) {
        return {tower->towerIcon, tower->towerName, tower->description, reward.amount};
    }
    if (const SpellStrategySO* spell = reward.resourceSpell) {
        return {spell->GetIcon(IconContext::Collection), spell->Name(), spell->Description(), Max(reward.amount, 1)};
    }
    return {};
}

} // namespace orsk
