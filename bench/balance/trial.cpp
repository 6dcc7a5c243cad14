#include "trial.h"

#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/instances/entity_passives.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/save_settings.h"
#include "core/upgrades/upgrade_stage_generator.h"
#include "driver/session.h"
#include "engine/scene/scenes.h"

#include <filesystem>
#include <iostream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orsk::balance {
namespace {

/// What a child hands back, in memory that it shares with its parent.
struct Report {
    int count = 0;
    std::array<Attempt, driver::MostCampaignAttempts> attempts;
};

template <class Instance> Instance Raised(const InstancedDefinition& definition, int level) {
    Instance instance;
    instance.InitializeFrom(definition, UpgradeStageGenerator::GetRarityFromLevel(level - 1));
    instance.IsEquipped = true;
    for (; instance.Level < level; ++instance.Level) {
        for (const StatUpgrade& upgrade : instance.NextStage(definition)->StatUpgrades) {
            instance.BaseStats[upgrade.StatType] = upgrade.AppliedTo(instance.BaseStats[upgrade.StatType]);
        }
    }
    for (const EntityPassiveAbilitySO* passive : definition.innatePassiveAbilities) {
        if (Count(instance.UnlockedPassiveAbilityIDs) < instance.GetPassiveAbilitySlotCount()) {
            instance.UnlockedPassiveAbilityIDs.push_back(passive->PassiveID);
        }
    }
    return instance;
}

void Equip(const Loadout& loadout) {
    const NewPlayerKit& kit = Assets::First<SaveSettings>()->newPlayer;
    PlayerSaveData& save = PlayerSave();

    save.towerInstances.Clear();
    save.equippedTowerInstanceIDs.clear();
    save.equippedTowerIDs = loadout.towers.empty() ? kit.towers : loadout.towers;
    for (const std::string& id : save.equippedTowerIDs) {
        const auto tower = Raised<TowerInstanceData>(Assets::Get<TowerDefinitionSO>(id), loadout.towerLevel);
        save.towerInstances[tower.InstanceID] = tower;
        save.equippedTowerInstanceIDs.push_back(tower.InstanceID);
    }

    save.spellInstances.Clear();
    save.equippedSpellID = loadout.spell.empty() ? kit.spell : loadout.spell;
    const auto spell =
        Raised<SpellInstanceData>(Assets::Get<SpellStrategySO>(save.equippedSpellID), loadout.spellLevel);
    save.spellInstances[spell.InstanceID] = spell;
    save.equippedSpellInstanceID = spell.InstanceID;

    save.equippedHeroID = loadout.hero.empty() ? kit.hero : loadout.hero;
    save.heroes[save.equippedHeroID].isUnlocked = true;
    save.heroes[save.equippedHeroID].CurrentLevel = loadout.heroLevel;
    MetaSaveManager::Instance()->RefreshHeroSelection();
}

void Enter(const Trial& trial, const driver::Player& player) {
    MetaSaveManager::EnsureLoaded();
    PlayerSave().tutorialInGameCompleted = true;
    PlayerSave().tutorialMetaCompleted = true;
    PlayerSave().selectedDifficulty = trial.difficulty;
    Equip(trial.loadout);
    ResourceManager& wallet = *ResourceManager::Instance();
    wallet.Set(wallet.reviveTokenResource, 0);
    Scenes::Load(trial.scene);
    player.WaitUntilScene(trial.scene);
}

bool PlayIn(const std::string& folder, const Trial& trial, int seed, Report& report) {
    const auto record = [&](const Attempt& attempt) { report.attempts[report.count++] = attempt; };
    const bool campaign = trial.scene.empty();
    driver::Session session({.dataDir = folder, .scene = campaign ? "" : LaunchOptions::NoScene}, seed,
                            *DateTime::Parse("2030-01-01T12:00:00Z"));
    try {
        if (campaign) {
            driver::PlayCampaign(session.player, trial.effort, record);
        } else {
            Enter(trial, session.player);
            record(driver::AttemptLevel(session.player, trial.effort));
        }
        return true;
    } catch (const driver::Stuck& failure) {
        std::cerr << "seed " << seed << ": " << failure.what() << '\n' << driver::DescribeScreen();
        return false;
    }
}

[[noreturn]] void RunChild(const Trial& trial, int seed, Report& report) {
    std::string folder = std::filesystem::temp_directory_path() / "orskaldia-balance-XXXXXX";
    const bool played = mkdtemp(folder.data()) && PlayIn(folder, trial, seed, report);
    std::filesystem::remove_all(folder);
    _exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool NextChildSucceeds() {
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

} // namespace

std::vector<Runs> Runner::Play(const std::vector<Trial>& trials) const {
    const int total = Count(trials) * seeds;
    const std::size_t bytes = total * sizeof(Report);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::runtime_error("no memory for the reports");
    }
    const std::span reports(static_cast<Report*>(shared), total);

    int failures = 0;
    for (int started = 0, ended = 0; ended < total;) {
        if (started == total || started - ended == jobs) {
            failures += !NextChildSucceeds();
            ++ended;
        } else if (fork() == 0) {
            RunChild(trials[started / seeds], started % seeds + 1, reports[started]);
        } else {
            ++started;
        }
    }

    std::vector<Runs> results(trials.size());
    for (int run = 0; run < total; ++run) {
        results[run / seeds].emplace_back(reports[run].attempts.data(),
                                          reports[run].attempts.data() + reports[run].count);
    }
    munmap(shared, bytes);
    if (failures > 0) {
        throw std::runtime_error(Format("{0} of {1} runs did not end", failures, total));
    }
    return results;
}

} // namespace orsk::balance
