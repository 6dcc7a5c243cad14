/*
 * Puts together the ability side of a level and lists the asset types that abilities are made of.
 * The hub comes first because the wrapper registry is added to its object; the indicators and the
 * spell button follow.
 */
#include "battle/abilities/abilities.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_wrappers.h"
#include "battle/abilities/feedback.h"
#include "battle/abilities/indicator_manager.h"
#include "battle/abilities/props.h"
#include "battle/abilities/self_abilities.h"
#include "battle/abilities/spell_button.h"
#include "battle/abilities/spells.h"
#include "battle/abilities/summon_abilities.h"
#include "engine/data/content.h"

namespace orsk {

void BuildAbilities(Object& spellSlot) {
    // `Instance()` makes the hub if there is none yet. With the registry in place, `ElectricSO`
    // counts upgrades in a wrapper and leaves its shared asset as it was.
    AbilityManager::Instance()->object.Add<AbilityWrapperRegistry>();
    BuildIndicators();
    BuildSpellButton(spellSlot);
}

void RegisterAbilityAssets(AssetTypes& types) {
    types.Add<CastleRepairSO, DamageBoostSO, SpellDamageZoneSO, SpellMeteorSO, SpellSpeedBoostSO, SpellSlowZoneSO>();
    types.Add<AreaExplosionSO, DamageFieldOnGroundSO, ElectricSO, GroundSlamSO, SlowExplosionSO, StunAreaSO>();
    types.Add<HealSO, TemporaryDamageBuffSO, TemporaryInvincibilitySO>();
    types.Add<OrbitalSpellSO, SummonProjectileSO, SummonShooterSO>();
    types.Add<SFXFeedbackSO, VFXFeedbackSO>();
    RegisterPropAssets(types);
}

} // namespace orsk
