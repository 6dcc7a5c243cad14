#include "driver/monkey.h"

#include "battle/level/level_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "driver/bot.h"
#include "driver/screen.h"
#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/interface.h"
#include "progress/loadout/equip_manager.h"

namespace orsk::driver {
namespace {

constexpr int LongestOuting = 700;
constexpr float LongestStandstillSeconds = 15;
constexpr float LongestWayHomeSeconds = 120;

bool IsInLevel() { return Assets::Find<LevelDefinition>(Scenes::ActiveName()) != nullptr; }
bool IsInMenu() { return Scenes::ActiveName() == "MainMenu"; }
/// Either part of the tutorial may be the one left, as a record can hold the second done and not the first. A run that
/// saves nothing leads neither.
bool IsLearning() {
    return FindPlayerSave() && !(PlayerSave().tutorialInGameCompleted && PlayerSave().tutorialMetaCompleted) &&
           !MetaSaveManager::Instance()->KeepsFileAsItIs();
}

/// Where a tap would be answered, and by what.
struct Control {
    /// With its ancestors', so that each dialog's Close counts apart.
    std::string name;
    Vec2 point;
};

/// Without the number or the random id by which rows tell themselves apart.
std::string KindOf(const Object& object) { return object.name.substr(0, object.name.find('_')); }

std::vector<Control> SeeControls() {
    std::vector<Control> controls;
    for (const VisibleWidget& control : Interface::Controls()) {
        const Object* object = &control.widget->object;
        std::string name = KindOf(*object);
        for (int step = 0; step < 3 && object->Parent(); ++step) {
            object = object->Parent();
            name = Format("{0}/{1}", KindOf(*object), name);
        }
        controls.push_back({std::move(name), control.rect.Center()});
    }
    return controls;
}

std::vector<Sight> SeeThingsInReach() {
    std::vector<Sight> things = SeeWorld();
    std::erase_if(things, [](const Sight& sight) { return !sight.tappable; });
    return things;
}

void CheckBalances() {
    const PlayerSaveData* save = FindPlayerSave();
    if (!save) {
        return;
    }
    for (const auto& [resource, amount] : ResourceManager::Instance()->ResourceDictionary()) {
        if (amount < 0) {
            throw Stuck(Format("the player has {0} of {1}", amount, resource->AssetName()));
        }
    }
    if (save->bossRushKeyCount < 0 || save->currentXP < 0 || save->offlineCollectedGoldCount < 0) {
        throw Stuck("the player's keys, experience or offline gold are negative");
    }
}

void CheckNotFrozen(const Player& player) {
    const auto canGoOn = [] { return Time::Scale() > 0 || !SeeControls().empty() || !SeeThingsInReach().empty(); };
    if (!player.WaitFor(canGoOn, LongestStandstillSeconds)) {
        throw Stuck("the game stands still, and nothing can be tapped");
    }
}

ResourceManager::Amounts Wallet() {
    return FindPlayerSave() ? ResourceManager::Instance()->ResourceDictionary() : ResourceManager::Amounts();
}

/// Whether the player has more of something since then, and less of nothing.
bool GainedForFree(const ResourceManager::Amounts& before) {
    bool gained = false;
    for (const auto& [resource, amount] : Wallet()) {
        if (amount < before.ValueOr(resource)) {
            return false;
        }
        gained |= amount > before.ValueOr(resource);
    }
    return gained;
}

void DoubleTap(const Player& player, Vec2 point) {
    const Ref<Widget> control = Interface::TapTargetAt(point);
    const auto pays = [&] {
        const bool same = control && Interface::TapTargetAt(point) == control.Get();
        const ResourceManager::Amounts before = Wallet();
        player.TapAt(point);
        // In a running level, kills pay as well.
        return same && (!IsInLevel() || Time::Scale() == 0) && GainedForFree(before);
    };
    const bool first = pays();
    if (pays() && first) {
        throw Stuck(Format("a double tap on {0} paid twice", control ? control->object.name : "a button"));
    }
}

bool TapAny(const Player& player, std::initializer_list<const char*> targets) {
    return std::ranges::any_of(targets, [&](const char* target) { return player.TapIfAble(target); });
}

void LeaveLevel(const Player& player) {
    if (TapAny(player, {"Ok", "ReturnToMenu", "NextLevel", "Quit", "GiveUp"})) {
        return;
    }
    if (IsLearning()) {
        // A lesson's pop-up may have come over the pause panel, whose Resume it covers until it is read.
        if (!TapAny(player, {"Resume", "TutorialContinue"})) {
            PlayLevel(player);
        }
    } else if (!TapAny(player, {"Close", "Pause", "Card1", "Card2", "Card3", "TutorialContinue"})) {
        // The game waits for a pad or an area, and only some are on offer.
        for (const Sight& thing : SeeThingsInReach()) {
            player.TapAt(*thing.reach);
        }
    }
}

void FollowMenuTutorial(const Player& player) {
    if (player.TapIfAble("NameInput")) {
        while (!Player::Read("NameInput").empty() && !Player::Sees("\"Tap and type\"")) {
            player.Press(Key::End);
            player.Press(Key::Backspace);
        }
        player.Type("Sigrid");
    }
    // The map opens at the newest level that is open. A damaged record may have opened others with the lessons still
    // ahead, and then the first level, to which they lead, lies out of view.
    if (Player::Sees("CampaignMap") && !Player::CanTap("Level_1")) {
        player.ScrollTo("Level_1");
    }
    TapAny(player,
           {"ConfirmName", "Ok", "StartLevel", "PlayHighlight", "Level_1", "Campaign", "Play", "Close", "Back"});
}

void FillLoadout() {
    const PlayerSaveData& save = PlayerSave();
    for (const auto& [id, tower] : save.towerInstances) {
        const std::vector<std::string>& slots = save.equippedTowerInstanceIDs;
        if (const auto empty = std::ranges::find(slots, "");
            empty != slots.end() && !EquipManager::IsTowerEquipped(id)) {
            EquipManager::PerformTowerSwap(id, static_cast<int>(empty - slots.begin()));
        }
    }
    if (save.equippedSpellInstanceID.empty() && !save.spellInstances.IsEmpty()) {
        EquipManager::RequestEquip(save.spellInstances.begin()->first, DefinitionType::Spell);
    }
}

} // namespace

void FindWayHome(const Player& player) {
    constexpr float SecondsBetweenLooks = 0.4f;
    for (float seconds = 0; seconds < LongestWayHomeSeconds; seconds += SecondsBetweenLooks) {
        if (IsInLevel()) {
            LeaveLevel(player);
        } else if (IsLearning()) {
            FollowMenuTutorial(player);
        } else if (IsInMenu()) {
            // The tower swap is the one dialog that closes by another name.
            player.Wait(SecondsBetweenLooks);
            player.TapIfAble("Cancel");
            return GoHome(player);
        }
        player.Wait(SecondsBetweenLooks);
    }
    throw Stuck("there is no way back to the main menu");
}

void Monkey::Play(int inputs) {
    for (int input = 1; input <= inputs; ++input) {
        ++inputsByScene[Scenes::ActiveName()];
        try {
            random.Chance(0.01f) ? Disturb() : MakeInput();
            player.Wait(Hesitation());
            CheckBalances();
            if (IsInLevel() || IsInMenu()) {
                CheckNotFrozen(player);
                // The way home plays the tutorial to its end, so it is put off while there is one to break.
                if ((!IsLearning() || random.Chance(0.1f)) && --inputsLeftInOuting < 0) {
                    StartOuting();
                }
            }
        } catch (const Stuck& failure) {
            throw Stuck(Format("{0} (at input {1})", failure.what(), input));
        }
        if (watch && input % watchEvery == 0) {
            watch(input);
        }
    }
}

void Monkey::Watch(int every, std::function<void(int input)> watcher) {
    watchEvery = Max(every, 1);
    watch = std::move(watcher);
}

float Monkey::Hesitation() {
    // A level needs time to get anywhere, and so does an advert; the rest of the menu only for its animations.
    constexpr float LongEnoughForAnAdvert = 16;
    if (random.Chance(0.004f)) {
        return LongEnoughForAnAdvert;
    }
    return random.Chance(0.25f) ? random.Range(0.f, IsInLevel() ? 2.5f : 0.8f) : 0;
}

void Monkey::StartOuting() {
    inputsLeftInOuting = random.Range(LongestOuting / 10, LongestOuting);
    FindWayHome(player);
    if (random.Chance(0.25f)) {
        return;
    }
    // Left to chance, most walks to a level would end at an empty slot of the loadout.
    FillLoadout();
    const auto follow = [&](std::initializer_list<std::string> way) {
        for (const std::string& target : way) {
            player.TapIfAble(target);
            player.Wait(0.6f);
        }
    };
    switch (random.Range(0, 4)) {
    case 0: return follow({"Play", "Endless", "StartEndless"});
    case 1: return follow({"Play", "BossRush", "StartBossRush"});
    default:
        follow({"Play", "Campaign"});
        std::vector<Control> levels = SeeControls();
        std::erase_if(levels, [](const Control& control) { return !control.name.ends_with("/Level"); });
        if (!levels.empty()) {
            player.TapAt(random.Pick(levels).point);
            player.Wait(0.6f);
            follow({"StartLevel"});
        }
    }
}

void Monkey::JudgeLastTap() {
    // Sooner, a pop-up may not have had the time to open or close.
    constexpr float LongEnoughToAnswer = 0.6f;
    if (!tappedControl.empty() && Time::RealNow() - tapTime >= LongEnoughToAnswer &&
        DescribeScreen() == screenBeforeTap) {
        ++idleTapsByControl[tappedControl];
    }
    tappedControl.clear();
}

void Monkey::MakeInput() {
    static const std::array<std::string, 5> texts{"Sigrid", "<color=red>ş🐻", "'; --", " ", "{0}%s"};
    JudgeLastTap();
    const float roll = random.Value();
    if (Input::IsTyping() && roll < 0.4f) {
        player.Type(random.Pick(texts));
    } else if (roll < 0.65f) {
        const std::string before = DescribeScreen();
        player.TapAt(Somewhere());
        tappedControl = std::exchange(picked, {});
        screenBeforeTap = before;
        tapTime = Time::RealNow();
    } else if (roll < 0.8f) {
        DoubleTap(player, Somewhere());
    } else if (roll < 0.85f) {
        const Vec2 first = Somewhere();
        TapWithTwoFingers(first, Somewhere());
    } else if (roll < 0.94f) {
        const Vec2 from = Somewhere();
        const Vec2 to = Anywhere();
        player.DragBetween(from, to, random.Chance(0.2f) ? 0.7f : 0.1f);
    } else if (roll < 0.96f) {
        InputFeed::Wheel(random.Range(-3.f, 3.f));
    } else {
        player.Press(random.Chance(0.5f) ? Key::Escape : random.Pick(EnumValues<Key>()));
    }
}

void Monkey::Disturb() {
    static constexpr std::array<Vec2, 4> sizes{{{1280, 720}, {1600, 720}, {1024, 768}, {640, 360}}};
    const float roll = random.Value();
    if (roll < 0.35f) {
        App().OnPause(true);
        Clock::Move(TimeSpan::FromHours(random.Range(0.f, 12.f)));
        App().OnPause(false);
    } else if (roll < 0.65f) {
        session.Resize(random.Pick(sizes));
    } else if (roll < 0.8f) {
        Clock::Move(TimeSpan::FromHours(random.Range(-30.f, 50.f)));
    } else if (roll < 0.88f) {
        Clock::SetZone(TimeSpan::FromHours(random.RangeInclusive(-12, 14)));
    } else {
        session.Relaunch();
    }
}

void Monkey::TapWithTwoFingers(Vec2 first, Vec2 second) const {
    InputFeed::TouchDown(0, first);
    InputFeed::TouchDown(1, second);
    InputFeed::TouchUp(0, first);
    InputFeed::TouchUp(1, second);
    player.Wait(3 * Player::FrameSeconds);
}

Vec2 Monkey::Anywhere() { return Vec2{random.Value(), random.Value()} * App().screenSize; }

Vec2 Monkey::Somewhere() {
    picked.clear();
    if (random.Chance(IsInLevel() ? 0.2f : 0.05f)) {
        return Anywhere();
    }
    std::vector<Control> controls = SeeControls();
    // Or it would leave every level within seconds.
    if (random.Chance(0.97f)) {
        std::erase_if(controls, [](const Control& control) { return control.name.ends_with("/Quit"); });
    }
    if (controls.empty() || random.Chance(0.45f)) {
        if (const std::vector<Sight> things = SeeThingsInReach(); !things.empty()) {
            return *random.Pick(things).reach;
        }
    }
    const auto novelty = [&](const Control& control) { return 1 / float(1 + tapsByControl.ValueOr(control.name)); };
    const Control* choice = random.PickWeighted(controls, novelty);
    if (!choice) {
        return Anywhere();
    }
    ++tapsByControl[choice->name];
    picked = choice->name;
    return choice->point;
}

std::string Monkey::Report() const {
    std::vector<std::string> lines;
    for (const auto& [scene, count] : inputsByScene) {
        lines.push_back(Format("scene {0}: {1}", scene, count));
    }
    for (const auto& [control, count] : tapsByControl) {
        const int idle = idleTapsByControl.ValueOr(control);
        lines.push_back(idle > 0 ? Format("control {0}: {1}, {2} changed nothing", control, count, idle)
                                 : Format("control {0}: {1}", control, count));
    }
    std::ranges::sort(lines);
    return Join(lines, "\n");
}

} // namespace orsk::driver
