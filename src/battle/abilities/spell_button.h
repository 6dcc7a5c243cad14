#pragma once

#include "engine/scene/singleton.h"

#include <string>

namespace orsk {

class AbilityButton;
class AbilityStrategySO;
class Label;
class SpellStrategySO;

/// Arms, cancels and casts the equipped spell from its button, and runs its cooldown.
class SpellButtonControler final : public Singleton<SpellButtonControler> {
public:
    /// Its object is named "Spell".
    Ref<AbilityButton> castButton;
    Ref<Label> levelText;

    /// Empty when the loadout holds none.
    Ref<SpellStrategySO> equippedSpell;
    int equippedLevel = 0;
    bool onCooldown = false;

    /// For developers: loads `debugAbilityID` in place of the loadout's spell.
    bool DebugMode = false;
    std::string debugAbilityID;

    void OnClickCast();
    /// Disarms whatever is armed.
    void ManuelCancelSpellCast();
    /// Shows the button, which is hidden for a player who has not finished the tutorial's level.
    void UnlockSpell() const;
    void StartCooldownByLevel();
    /// Puts another spell on the button.
    void Equip(SpellStrategySO& spell, int level);

private:
    void Created() override;
    void Started() override;

    void LoadEquippedSpell();
    void LoadFromLegacySystem(const std::string& spellID);
    void HandleAbilityExecuted(AbilityStrategySO* ability);
    Routine CoolDown(float duration);

    RoutineHandle cooling;
};

/// Adds the button to `slot`, and its controller outside it, where hiding the slot does not stop the cooldown.
SpellButtonControler& BuildSpellButton(Object& slot);

} // namespace orsk
