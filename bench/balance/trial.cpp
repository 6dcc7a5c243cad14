#include "trial.h"

#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/instances/entity_passives.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/save_settings.h"
#include "core/upgrades/upgrade_stage_generator.h"
#include "driver/session.h"
#include "driver/temporary_folder.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"

#include <csignal>
#include <cstring>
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

/// A set of signals.
sigset_t SetOf(std::initializer_list<int> signals) {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : signals) {
        sigaddset(&set, signal);
    }
    return set;
}

/// The signals that stop a balance run, but for those that the program was started to ignore.
sigset_t StopSignals() {
    sigset_t set = SetOf({});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action{};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
            sigaddset(&set, signal);
        }
    }
    return set;
}

/// While trials play, the end of a child and the stop signals are held back and heard only here, so that none can
/// come between a look for them and a wait.
class Hearing {
public:
    Hearing() { pthread_sigmask(SIG_BLOCK, &wakes, &before); }
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;
    ~Hearing() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }

    /// The stop signal that has come, or 0. It does not wait.
    int Stop() {
        const timespec now{};
        Heard(sigtimedwait(&stops, nullptr, &now));
        return stopped;
    }

    /// Waits until a child may have ended, or a stop signal comes.
    void Await() { Heard(sigwaitinfo(&wakes, nullptr)); }

private:
    void Heard(int signal) {
        if (signal > 0 && signal != SIGCHLD && stopped == 0) {
            stopped = signal;
        }
    }

    const sigset_t stops = StopSignals();
    const sigset_t wakes = [this] {
        sigset_t set = stops;
        sigaddset(&set, SIGCHLD);
        return set;
    }();
    sigset_t before{};
    int stopped = 0;
};

/// Plays one run in a forked child, which ends here whatever the game throws: unwinding would carry it on into the
/// parent's loop, as a second parent. It hears the stop signals as any program does, and `_exit` leaves the parent's
/// buffered output to the parent.
[[noreturn]] void RunChild(const std::string& folder, const Trial& trial, int seed, Report& report) {
    const sigset_t held = SetOf({SIGINT, SIGTERM, SIGHUP, SIGCHLD});
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
    bool played = false;
    try {
        played = PlayIn(folder, trial, seed, report);
    } catch (const std::exception& failure) {
        std::cerr << "seed " << seed << ": " << failure.what() << '\n';
    } catch (...) {
        std::cerr << "seed " << seed << ": the game threw something that is no exception\n";
    }
    _exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// How a child ended, or nothing when it played its run through.
std::optional<std::string> Failure(int status) {
    if (WIFSIGNALED(status)) {
        return Format("it was ended by signal {0} ({1})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    }
    if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        return Format("it exited with {0}", WEXITSTATUS(status));
    }
    return std::nullopt;
}

/// A run that a child has ended, and how that failed.
struct Ended {
    int run = 0;
    std::optional<std::string> failure;
};

/// The runs under way, each a child in a folder of its own. A folder is removed once its child has ended, so that a
/// child killed by a signal leaves nothing behind either. Children still playing when the pool goes are killed.
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        for (const Child& child : children) {
            kill(child.pid, SIGKILL);
        }
        for (const Child& child : children) {
            int status = 0;
            while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            Remove(child);
        }
    }

    int Size() const { return Count(children); }

    /// Starts a child on a run, in a new temporary folder.
    void Start(int run, const Trial& trial, int seed, Report& report) {
        std::string problem;
        const std::optional<std::string> folder = driver::MakeTemporaryFolder("orskaldia-balance", problem);
        if (!folder) {
            throw std::runtime_error(problem);
        }
        const pid_t pid = fork();
        if (pid == 0) {
            RunChild(*folder, trial, seed, report);
        }
        if (pid < 0) {
            const int error = errno;
            std::filesystem::remove(*folder);
            throw std::system_error(error, std::generic_category(), "Cannot start a run");
        }
        children.push_back({pid, run, *folder});
    }

    /// Waits until one of the children ends, and removes its folder; or, first, until a stop signal comes.
    std::optional<Ended> EndNext(Hearing& hearing) {
        while (hearing.Stop() == 0) {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, WNOHANG);
            if (pid < 0 && errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "Cannot wait for the runs");
            }
            if (pid == 0) {
                hearing.Await();
            } else if (const auto child = std::ranges::find(children, pid, &Child::pid); child != children.end()) {
                Remove(*child);
                const int run = child->run;
                children.erase(child);
                return Ended{run, Failure(status)};
            }
        }
        return std::nullopt;
    }

private:
    struct Child {
        pid_t pid = 0;
        int run = 0;
        std::string folder;
    };

    static void Remove(const Child& child) {
        std::error_code ignored;
        std::filesystem::remove_all(child.folder, ignored);
    }

    std::vector<Child> children;
};

/// The children's reports, in memory that they share with their parent.
class Reports {
public:
    explicit Reports(int count) : bytes(count * sizeof(Report)) {
        void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            throw std::runtime_error(Format("There is no memory for the reports of {0} runs", count));
        }
        all = {static_cast<Report*>(shared), std::size_t(count)};
    }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;
    ~Reports() { munmap(all.data(), bytes); }

    Report& operator[](int run) const { return all[run]; }

private:
    std::size_t bytes;
    std::span<Report> all;
};

/// What a run played, for a person reading why it failed.
std::string Describe(const Trial& trial, int seed) {
    const Loadout& loadout = trial.loadout;
    const auto part = [](const std::string& chosen, const std::string& otherwise, int level) {
        return Format("{0} at level {1}", chosen.empty() ? otherwise : chosen, level);
    };
    return Format("{0}, {1} on {2}, {3}, {4}, {5}, seed {6}", trial.scene.empty() ? "the campaign" : trial.scene,
                  trial.effort, trial.difficulty,
                  part(Join(loadout.towers, " and "), "the first towers", loadout.towerLevel),
                  part(loadout.spell, "the first spell", loadout.spellLevel),
                  part(loadout.hero, "the first hero", loadout.heroLevel), seed);
}

/// How many runs the trials make, refused beyond what a count holds.
int RunsOf(const std::vector<Trial>& trials, int seeds) {
    if (seeds > std::numeric_limits<int>::max() / Max(Count(trials), 1)) {
        throw std::runtime_error(
            Format("{0} seeds of {1} trials are more runs than can be counted", seeds, Count(trials)));
    }
    return Count(trials) * seeds;
}

} // namespace

std::vector<Runs> Runner::Play(const std::vector<Trial>& trials) const {
    Hearing hearing;
    const int total = RunsOf(trials, seeds);
    const Reports reports(total);

    int failures = 0;
    const auto fail = [&](int run, const std::string& why) {
        std::cerr << Describe(trials[run / seeds], run % seeds + 1) << ": " << why << '\n';
        ++failures;
    };
    Pool pool;
    for (int run = 0; (run < total || pool.Size() > 0) && hearing.Stop() == 0;) {
        if (run < total && pool.Size() < jobs) {
            try {
                pool.Start(run, trials[run / seeds], run % seeds + 1, reports[run]);
            } catch (const std::runtime_error& failure) {
                fail(run, failure.what());
            }
            ++run;
        } else if (const std::optional<Ended> ended = pool.EndNext(hearing);
                   // A signal to the whole group ends the children too, which is no failure of theirs.
                   ended && ended->failure && hearing.Stop() == 0) {
            fail(ended->run, *ended->failure);
        }
    }
    if (const int signal = hearing.Stop()) {
        throw Interrupted(signal);
    }

    std::vector<Runs> results(trials.size());
    for (int run = 0; run < total; ++run) {
        results[run / seeds].emplace_back(reports[run].attempts.data(),
                                          reports[run].attempts.data() + reports[run].count);
    }
    if (failures > 0) {
        throw std::runtime_error(Format("{0} of {1} runs did not end", failures, total));
    }
    return results;
}

Interrupted::Interrupted(int signal)
    : std::runtime_error(Format("Interrupted by signal {0} ({1})", signal, strsignal(signal))), signal(signal) {}

void HoldStopSignals() {
    const sigset_t stops = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
}

} // namespace orsk::balance
