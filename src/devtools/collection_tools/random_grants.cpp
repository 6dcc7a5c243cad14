/*
 * Grants the player a random spell or tower from the databases, by a key or a developer command
 * that lead to the same static function. That function picks a definition and hands it to Grant
 * with the map that holds owned instances of its kind. Grant adds a row, saves, then shows the
 * reward popup and redraws the collection, so the display follows a record that already holds the
 * new copy.
 */
#include "devtools/collection_tools/random_grants.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/dev_commands.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/text/log.h"
#include "engine/text/strings.h"
#include "menu/collection/collection_screen.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk::dev {
namespace {

template <class Instance>
void Grant(OrderedMap<std::string, Instance>& owned, const InstancedDefinition& definition, std::string_view name,
           RarityType rarity, const Sprite* icon) {
    // Counted before the new row goes in, hence the one added below: with two copies of a
    // definition owned, the next is named "#3".
    const auto copies =
        std::ranges::count_if(owned, [&](const auto& row) { return row.second.DefinitionID == definition.ID(); });
    Instance instance;
    instance.InitializeFrom(definition, rarity);
    instance.DisplayName = Format("{0} #{1}", name, copies + 1);
    // InitializeFrom must have run by now, since the row's key is read from the instance.
    owned[instance.InstanceID] = instance;
    SaveProgress();

    const std::string kind = ToText(instance.Type);
    Log::Info("[{0}RewardDebug] Granted {1} instance: {2} (ID: {3})", kind, ToLower(kind), instance.DisplayName,
              instance.InstanceID);
    RewardPopupController::Ensure().Show(std::vector<IconAmount>{{icon, 1}});
    Log::Info("[{0}RewardDebug] Showing reward popup for: {1}", kind, definition.ID());
    CollectionUIController::Redraw();
}

} // namespace

void SpellRewardDebugHelper::Created() {
    DevCommands::Add(*this, "Collection/Grant Random Spell Instance", GrantRandomSpellInstance);
}

void SpellRewardDebugHelper::Update() {
    if (Input::DevKeyDown(Key::O)) {
        GrantRandomSpellInstance();
    }
}

void SpellRewardDebugHelper::GrantRandomSpellInstance() {
    // The manager and its database are used unchecked, so both must exist before the key or
    // command is used.
    const SpellStrategySO& spell = *Random().Pick(MetaSaveManager::Instance()->abilityDatabase->AllAbilities);
    Grant(PlayerSave().spellInstances, spell, spell.abilityID, RarityType::Common,
          spell.GetIcon(IconContext::Collection));
}

void TowerRewardDebugHelper::Created() {
    DevCommands::Add(*this, "Collection/Grant Random Tower Instance", GrantRandomTowerInstance);
}

void TowerRewardDebugHelper::Update() {
    if (Input::DevKeyDown(Key::P)) {
        GrantRandomTowerInstance();
    }
}

void TowerRewardDebugHelper::GrantRandomTowerInstance() {
    const TowerDefinitionSO& tower = *Random().Pick(MetaSaveManager::Instance()->towerDatabase->All());
    Grant(PlayerSave().towerInstances, tower, tower.towerName, tower.BaseRarity(), tower.towerCardIcon);
}

} // namespace orsk::dev
