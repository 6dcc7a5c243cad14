/*
 * Keeps one button in step with the shared ability hub. `Created` hooks the click and the hub's
 * events, then `Started` finds the spell and its level and hands both to `Equip`. A click arms,
 * cancels or casts through the hub and does not start the cooldown itself; that waits for the
 * hub's report of the execution, so aimed and instant spells share one path.
 */
#include "battle/abilities/spell_button.h"

#include "battle/abilities/ability_button.h"
#include "battle/abilities/ability_manager.h"
#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "engine/time/time.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// Null for an id that the database lacks, which each caller tests.
SpellStrategySO* FindSpell(std::string_view id) { return MetaSaveManager::Instance()->abilityDatabase->Get(id); }

} // namespace

void SpellButtonControler::Created() {
    castButton->SetActive(PlayerSave().tutorialInGameCompleted);
    // Stays so until `Equip`, so a loadout without a usable spell leaves a dead button.
    castButton->SetInteractable(false);
    castButton->OnClick.Add(*this, &SpellButtonControler::OnClickCast);
    AbilityManager::OnAbilityExecuted.Add(*this, &SpellButtonControler::HandleAbilityExecuted);
    // The look follows the hub, whoever arms or cancels.
    AbilityManager::OnAbilitySelected.Add(
        *this, [this](const AbilityStrategySO* armed) { castButton->ShowArmed(armed == equippedSpell.Get()); });
    AbilityManager::OnAbilityCanceled.Add(*this, [this] { castButton->ShowArmed(false); });
}

void SpellButtonControler::Started() {
    if (!DebugMode) {
        LoadEquippedSpell();
    } else if (SpellStrategySO* spell = FindSpell(debugAbilityID)) {
        Equip(*spell, 0);
    }
}

void SpellButtonControler::LoadEquippedSpell() {
    const PlayerSaveData& save = PlayerSave();
    // The instance id goes first, and the legacy id counts only when it is empty. An instance id
    // that is set but not found logs an error and does not fall back.
    if (save.equippedSpellInstanceID.empty()) {
        if (save.equippedSpellID.empty()) {
            Log::Warning("[SpellButton] No spell instance equipped!");
        } else {
            LoadFromLegacySystem(save.equippedSpellID);
        }
        return;
    }
    const SpellInstanceData* owned = save.spellInstances.Find(save.equippedSpellInstanceID);
    if (!owned) {
        Log::Error("[SpellButton] Equipped spell instance '{0}' not found!", save.equippedSpellInstanceID);
    } else if (SpellStrategySO* spell = FindSpell(owned->DefinitionID)) {
        Equip(*spell, owned->Level);
    } else {
        Log::Error("[SpellButton] Spell definition '{0}' not found!", owned->DefinitionID);
    }
}

void SpellButtonControler::LoadFromLegacySystem(const std::string& spellID) {
    SpellStrategySO* spell = FindSpell(spellID);
    if (!spell) {
        Log::Warning("[SpellButton] Legacy spell '{0}' not found in database!", spellID);
        return;
    }
    const SpellSaveData* row = PlayerSave().spells.Find(spellID);
    // A missing row gives level 1, a stored 0 is raised to 1, and a stored 4 stays 4.
    Equip(*spell, Max(row ? row->level : 1, 1));
    Log::Info("[SpellButton] Loaded (Legacy): {0} (Level {1})", spellID, equippedLevel);
}

void SpellButtonControler::Equip(SpellStrategySO& spell, int level) {
    equippedSpell = spell;
    equippedLevel = level;
    castButton->icon.SetSprite(spell.icon);
    // A swap in mid-cooldown must not open the button: the wait belongs to the button, not to the
    // spell.
    castButton->SetInteractable(!onCooldown);
    levelText->SetText("Lv {0}", level);
}

void SpellButtonControler::UnlockSpell() const {
    castButton->cooldownFill.SetActive(true);
    if (!castButton->IsActiveSelf()) {
        PopIn(*castButton);
    }
}

void SpellButtonControler::OnClickCast() {
    SpellStrategySO* spell = equippedSpell;
    if (!spell || onCooldown) {
        return;
    }
    AbilityManager& hub = *AbilityManager::Instance();
    // A second click on the armed spell disarms it.
    if (hub.GetActiveAbility() == spell) {
        hub.CancelAbility();
        return;
    }
    hub.SetActiveAbility(*spell);
    // A spell that aims at neither ground nor tower, such as the castle repair, is cast within the
    // click. It is armed first because `MarkAbilityExecuted` is not told which ability it was.
    if (!dynamic_cast<IExecutableOnGround*>(spell) && !dynamic_cast<IExecutableOnTower*>(spell)) {
        spell->ExecuteAbility(object);
        hub.MarkAbilityExecuted();
    }
}

void SpellButtonControler::ManuelCancelSpellCast() { AbilityManager::Instance()->CancelAbility(); }

void SpellButtonControler::HandleAbilityExecuted(AbilityStrategySO* ability) {
    // The hub reports other abilities too, and those must not cost the spell its cooldown.
    if (ability && ability == equippedSpell.Get()) {
        StartCooldownByLevel();
    }
}

void SpellButtonControler::StartCooldownByLevel() {
    // Needs an equipped spell. The length is read once, so a later swap does not change a cooldown
    // that is running.
    Run(cooling, CoolDown(equippedSpell->GetStatsAtLevel(equippedLevel).Cooldown));
}

Routine SpellButtonControler::CoolDown(float duration) {
    onCooldown = true;
    castButton->ShowArmed(false);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        // With a duration of 30 and 12 elapsed the fill is 0.6 and the label 18. The last pass can
        // overshoot, and 30.01 still reads 0. A duration of 0 skips the loop, and with it the
        // division.
        castButton->ShowCooldown(1 - elapsed / duration, TruncateToInt(std::abs(duration - elapsed)));
        co_await NextFrame();
    }
    onCooldown = false;
    castButton->ShowReady();
}

SpellButtonControler& BuildSpellButton(Object& slot) {
    const Wiring wiring;
    auto& controller = NewObject("SpellButtonControler").Add<SpellButtonControler>();
    controller.castButton = AddAbilityButton(slot, "Spell");
    Chip& level = AddChip(*controller.castButton, "SpellLevel", {}, Tone::Neutral);
    // The chip lies on the button, so it has to let taps through.
    controller.levelText = level.At(Anchor::Bottom, {0, -12}).PassingTaps().label;
    return controller;
}

} // namespace orsk
