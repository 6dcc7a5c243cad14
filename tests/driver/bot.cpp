/*
 * Plays the game from the outside for the tests: a loop looks at the screen, does the most
 * pressing thing, waits 0.4 seconds and looks again until its goal is met. Each look builds a new
 * Turn, which works from one snapshot of the interface and one of the world. What has to outlast a
 * look, the cards taken and the bot's own random stream, is kept in a Memory that the loop owns.
 * The Effort passed in sets how well the bot chooses and whether it fights. The public functions
 * differ in the condition they hand to the loop, or lead through the menus before and after a
 * level, and throw Stuck when there is no progress.
 */
#include "driver/bot.h"

#include "battle/abilities/spells.h"
#include "battle/level/level_definition.h"
#include "core/save/meta_save_manager.h"
#include "engine/application.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "widgets/landscape/level_map.h"

namespace orsk::driver {
namespace {

constexpr float SecondsBetweenLooks = 0.4f;
constexpr float LongestStartUpSeconds = 10;
constexpr float LongestLevelSeconds = 7200;
// Rough figures for the ground distances below. The bot does not look up the real range of a tower
// or spell.
constexpr float TypicalTowerRange = 11;
constexpr float TypicalSpellRadius = 6;
constexpr float HeroReach = 7;
// How many enemies make a spell worthwhile. Once one is close to a castle, a single enemy is
// enough.
constexpr int CrowdWorthASpell = 3;
constexpr int MostTutorialAttempts = 5;

/// How often a casual player takes the best card and pad, and how often a look leads to a move in the fight.
constexpr float CasualJudgement = 0.5f;
// About one look in eight, so with 0.4 seconds between looks a casual player moves roughly every
// three seconds.
constexpr float CasualAttention = 0.12f;

/// What the bot keeps in mind through a level.
struct Memory {
    /// Its own whims, which leave the game's stream of chance alone.
    RandomStream whim{RandomStream(Random()).Bits()};
    /// By the title on their cards.
    OrderedMap<std::string, int> built;
    // Counts every card that is not a new tower, so a repair or cooldown card is noted here too,
    // under its own title.
    OrderedMap<std::string, int> upgraded;
};

// Null when the equipped ID has no instance in the save, or when no asset matches the instance's
// definition.
const SpellStrategySO* EquippedSpell() {
    const SpellInstanceData* owned = PlayerSave().spellInstances.Find(PlayerSave().equippedSpellInstanceID);
    return owned ? Assets::Find<SpellStrategySO>(owned->DefinitionID) : nullptr;
}

/// One look at a level, and what the bot does about it. Time passes with each tap, and what was seen may then be gone.
class Turn {
public:
    Turn(const Player& hands, const LevelMap& ground, Effort how, Memory& mind)
        : player(hands), map(ground), effort(how), memory(mind) {}

    // Asks only whether it is in the snapshot, not whether it can be tapped.
    bool Shows(std::string_view name) const {
        return std::ranges::count(interface, name, Name) + std::ranges::count(world, name, Name) > 0;
    }

    /// Does the most pressing thing. False when there is nothing to do.
    bool Act() const {
        // The chain stops at the first step that acts, so the order is the priority: lessons
        // first, then reviving before giving up, then the choices that a card, a pad or an area
        // asks for.
        if (FollowTutorial() || Tap("FreeRevive") || Tap("Revive") || Tap("GiveUp") || PickCard() || PlaceTower() ||
            PickArea()) {
            return true;
        }
        // Only the fight is left out at some efforts. The choices above are made at all of them,
        // though not with the same taste.
        switch (effort) {
        case Effort::Earnest: return Fight();
        case Effort::Casual: return memory.whim.Chance(CasualAttention) && Fight();
        case Effort::Idle: return false;
        case Effort::Ruinous: return Ruin();
        }
    }

private:
    static const std::string& Name(const Sight& sight) { return sight.object->name; }
    static Vec3 Place(const Sight& sight) { return sight.object->Position(); }

    // The result points into this turn's snapshot, so it must not be kept beyond the turn.
    const Sight* Control(std::string_view name) const {
        const auto found =
            std::ranges::find_if(interface, [&](const Sight& s) { return Name(s) == name && IsTappable(s); });
        return found == interface.end() ? nullptr : &*found;
    }

    // Null is allowed and means that there was nothing to tap, which lets callers chain lookups
    // with ||.
    bool Tap(const Sight* sight) const {
        if (sight) {
            player.TapAt(sight->rect.Center());
        }
        return sight != nullptr;
    }
    bool Tap(std::string_view name) const { return Tap(Control(name)); }

    /// The tappable thing on that layer with the highest score.
    template <class Score> const Sight* Best(Layer layer, Score score) const {
        const Sight* best = nullptr;
        float bestScore = -Infinity;
        for (const Sight& sight : world) {
            // Other layers score -Infinity, which can never beat the starting value, and whether a
            // thing can be tapped is asked only of one that would win. On a tie the first one seen
            // stays, so a constant score picks the first tappable thing.
            if (const float own = sight.object->layer == layer ? score(sight) : -Infinity;
                own > bestScore && IsTappable(sight)) {
                best = &sight;
                bestScore = own;
            }
        }
        return best;
    }

    // An infinite radius counts the whole layer, which is how PickCard counts the towers.
    int CountNear(Layer layer, Vec3 point, float radius) const {
        return static_cast<int>(std::ranges::count_if(world, [&](const Sight& sight) {
            return sight.object->layer == layer && FlatDistance(Place(sight), point) <= radius;
        }));
    }

    bool FollowTutorial() const {
        if (Tap("TutorialContinue") || Tap("SpellPrompt") || Tap("AbilityPrompt")) {
            return true;
        }
        if (const auto hand = std::ranges::find(interface, "AimHand", Name); hand != interface.end()) {
            return Tap(&*hand);
        }
        // The boss that the hand points at may be beyond the edge of the view, and a throw anywhere on the ground ends
        // the lesson too. Else the fight would tap the armed spell, which disarms it, and the lesson would start over.
        if (FindNamed("AimHand")) {
            return TapGround(Vec3::FromXZ(map.PlayArea().Center()));
        }
        // Markers wait while cards are on offer.
        return !Shows("Card1") && Tap(Best(Layer::Marker, [](const Sight&) { return 0.f; }));
    }

    // Draws a number at casual effort only, so the other efforts do not use up the stream here.
    bool ActsOnAWhim() const { return effort == Effort::Casual && !memory.whim.Chance(CasualJudgement); }

    /// A tower is worth more the further its kind is upgraded, and an upgrade the more towers it reaches. It likes a
    /// mix, and counts on each further tower for less, as the best pads go first.
    float Appeal(const std::string& card, int towers, bool hurt) const {
        const std::string text = ToLower(Player::Read(card + "/Sheet") + " " + Player::Read(card + "/Kind"));
        const std::string title = Player::Read(card + "/Title");
        const auto built = float(memory.built.ValueOr(title));
        if (Contains(text, "new tower")) {
            // The first tower scores 4.5. With eight towers, two of them of a kind never upgraded,
            // a third of that kind scores 4.5 - 2.8 - 0.2 = 1.5, while an upgrade for it scores
            // 1.4 + 1.6 = 3 and wins.
            return 4.5f + 0.6f * float(memory.upgraded.ValueOr(title)) - 0.35f * float(towers) - 0.1f * built;
        }
        if (Contains(text, "tower upgrade")) {
            return 1.4f + 0.8f * built;
        }
        if (Contains(text, "full health")) {
            return hurt ? 3 : 0;
        }
        // The first match decides, so a card that speaks of both damage and cooldown scores 1.5.
        return Contains(text, "damage") || Contains(text, "cross it") || Contains(text, "pads") ? 1.5f
               : Contains(text, "cooldown")                                                     ? 1
                                                                                                : 0;
    }

    bool PickCard() const {
        if (!Control("Card1")) {
            return false;
        }
        const int towers = CountNear(Layer::Tower, {}, Infinity);
        const bool hurt = IsCastleHurt();
        // Sees the whole hand dealt before choosing.
        player.Wait(1);
        std::vector<std::string> hand{"Card1", "Card2", "Card3"};
        // Asks the screen again, as a second has passed since the snapshot.
        std::erase_if(hand, [](const std::string& card) { return !Player::CanTap(card); });
        if (hand.empty()) {
            // Nothing was tapped, but the second has been spent, so the next look starts over with
            // a new snapshot.
            return true;
        }
        // The best of equal cards is the first in the list, so without shuffling the ties would
        // always go to Card1.
        memory.whim.Shuffle(hand);
        // A negative taste turns the ranking over, and the idle player takes the worst card.
        const float taste = effort == Effort::Idle ? -1 : 1;
        const std::string card =
            ActsOnAWhim() ? hand.front() : std::ranges::max(hand, {}, [&](const std::string& each) {
                return taste * Appeal(each, towers, hurt);
            });
        // Read and noted before the tap, after which the card may be gone.
        const bool builds = Player::Read(card + "/Kind") == "NEW TOWER";
        ++(builds ? memory.built : memory.upgraded)[Player::Read(card + "/Title")];
        player.TapIfAble(card);
        return true;
    }

    /// How much road a tower there would reach, with less credit for what others reach already.
    float Cover(Vec3 place) const {
        float cover = 0;
        for (const MapRoad& road : map.roads) {
            for (const RoadPoint& point : road.points) {
                if (FlatDistance(point.position, place) < TypicalTowerRange) {
                    // A road point that no tower reaches adds 1, and one that two towers reach
                    // adds 1 / 1.6 = 0.625.
                    cover += 1 / (1 + 0.3f * float(CountNear(Layer::Tower, point.position, TypicalTowerRange)));
                }
            }
        }
        return cover;
    }

    bool PlaceTower() const {
        if (!Shows("PlacementOverlay")) {
            return false;
        }
        const bool anywhere = ActsOnAWhim();
        // Ruinous effort looks for the worst pad as well, although it picks cards by the normal
        // taste.
        const float taste = effort == Effort::Idle || effort == Effort::Ruinous ? -1 : 1;
        return Tap(Best(Layer::Node, [&](const Sight& node) {
            return anywhere ? memory.whim.Value() : taste * Cover(Place(node));
        }));
    }

    /// Tries each area in view, as only some are on offer.
    bool PickArea() const {
        const auto asks = [](const Sight& sight) {
            return !sight.text.empty() && sight.object->Root().name == "AreaSelection";
        };
        if (std::ranges::none_of(interface, asks)) {
            return false;
        }
        for (const Sight& sight : world) {
            // Each tap lets time pass, so the object is checked again before its layer is read: an
            // earlier tap in this loop may have removed it.
            Tap(sight.object && sight.object->layer == Layer::Area && IsTappable(sight) ? &sight : nullptr);
        }
        return true;
    }

    bool Ruin() const {
        // Takes down a tower over two looks: one taps the tower, and the next finds the button.
        // With no tower to tap, the tap goes to the ground, 0.6 of the way from the centre of the
        // play area to its far corner.
        return Tap("DestroyTower") || Tap(Best(Layer::Tower, [](const Sight&) { return 0.f; })) ||
               TapGround(Vec3::FromXZ(Lerp(map.PlayArea().Center(), map.PlayArea().max, 0.6f)));
    }

    float DistanceToCastle(Vec3 point) const {
        // Stays infinite on a map without castles, so nothing counts as near one.
        float nearest = Infinity;
        for (const MapCastle& castle : map.castles) {
            nearest = Min(nearest, FlatDistance(point, castle.attackPoint));
        }
        return nearest;
    }

    bool IsCastleHurt() const {
        constexpr float Hurt = 800;
        return std::ranges::any_of(interface, [](const Sight& sight) {
            // Text that is no number counts as unhurt.
            return Name(sight) == "Health" && ParseFloat(sight.text).value_or(Infinity) < Hurt;
        });
    }

    bool Fight() const {
        // The distance is negated, so the highest score belongs to the enemy nearest a castle.
        // Only when no enemy can be tapped is the next wave called.
        const Sight* leader = Best(Layer::Enemy, [&](const Sight& enemy) { return -DistanceToCastle(Place(enemy)); });
        if (!leader) {
            return Tap("CallWave");
        }
        return (Control("Spell") && Cast(*leader)) || LeadHero(*leader);
    }

    bool Cast(const Sight& leader) const {
        const SpellStrategySO* spell = EquippedSpell();
        // A repair needs no aim, and is kept until the castle has lost health.
        if (dynamic_cast<const CastleRepairSO*>(spell)) {
            return IsCastleHurt() && Tap("Spell");
        }
        const bool onTower = dynamic_cast<const IExecutableOnTower*>(spell);
        // Both kinds look for the tower with the most enemies around it, but only the first is
        // cast on the tower itself. The speed boost is thrown on the ground there. An unknown
        // spell is treated as one for enemies.
        const bool forTowers = onTower || dynamic_cast<const SpellSpeedBoostSO*>(spell);
        const auto crowd = [&](const Sight& sight) {
            return float(CountNear(Layer::Enemy, Place(sight), forTowers ? TypicalTowerRange : TypicalSpellRadius));
        };
        const Sight* busiest = Best(forTowers ? Layer::Tower : Layer::Enemy, crowd);
        const bool urgent = DistanceToCastle(Place(leader)) < TypicalTowerRange;
        if (!busiest || crowd(*busiest) < (urgent ? 1 : CrowdWorthASpell)) {
            return false;
        }
        // Taken before the spell is tapped, as time passes with that tap and the enemy may be gone
        // after it.
        const Vec3 aim = Place(urgent && !forTowers ? leader : *busiest);
        Tap("Spell");
        onTower ? Tap(busiest) : TapGround(aim);
        return true;
    }

    bool LeadHero(const Sight& leader) const {
        const auto hero = std::ranges::find(world, Layer::Hero, [](const Sight& sight) { return sight.object->layer; });
        if (hero == world.end()) {
            return false;
        }
        const float danger = DistanceToCastle(Place(leader));
        // The hero leaves a fight of its own only when the leader is within 7 of a castle and more
        // than 14 away from the hero.
        const bool neededAtTheGate = danger < HeroReach && FlatDistance(Place(*hero), Place(leader)) > 2 * HeroReach;
        if (!neededAtTheGate && CountNear(Layer::Enemy, Place(*hero), HeroReach) > 0) {
            // An ability that wants a place is given the hero's own.
            const Vec3 aim = Place(*hero);
            // While the ability cannot be tapped this is false, and the hero stays where it
            // fights.
            return Tap("HeroAbility") && TapGround(aim);
        }
        // A leader more than 33 from every castle is left to come closer.
        return danger < 3 * TypicalTowerRange && TapGround(Place(leader));
    }

    bool TapGround(Vec3 point) const {
        const Vec2 pixels = Camera::Main()->WorldToScreen(point.WithY(0)).XY();
        // A made-up sight without size: its centre is the point itself, and the usual test tells
        // whether a tap there would land.
        const Sight ground{.rect = {pixels, pixels}, .inWorld = true};
        return IsTappable(ground) && Tap(&ground);
    }

    const Player& player;
    const LevelMap& map;
    const Effort effort;
    Memory& memory;
    // Taken once, when the turn is built, and not refreshed. After a tap the rectangles are old
    // and an object may no longer exist.
    const std::vector<Sight> interface = GlanceAtInterface();
    const std::vector<Sight> world = GlanceAtWorld();
};

void WaitForHome(const Player& player) {
    player.WaitUntilScene("MainMenu");
    // The scene can be active while the loading screen still covers it.
    player.WaitUntilGone("LoadingScreen");
}

void PlayUntil(const Player& player, const std::function<bool(const Turn&)>& done, std::string_view what,
               Effort effort) {
    const auto* level = Assets::Find<LevelDefinition>(Scenes::ActiveName());
    if (!level) {
        throw Stuck("no level is running");
    }
    Memory memory;
    // Adds up the waits alone, not the time spent on taps, which makes 18000 looks at most.
    for (float seconds = 0; seconds < LongestLevelSeconds; seconds += SecondsBetweenLooks) {
        const Turn turn(player, *level->map, effort, memory);
        // Asked before the check for EndPanel, so that the panel can itself be the goal, as it is
        // for PlayLevel.
        if (done(turn)) {
            return;
        }
        if (turn.Shows("EndPanel")) {
            break;
        }
        turn.Act();
        player.Wait(SecondsBetweenLooks);
    }
    throw Stuck(Format("{0} never came", what));
}

} // namespace

void PlayUntil(const Player& player, std::string_view goal, Effort effort) {
    PlayUntil(player, [&](const Turn& turn) { return turn.Shows(goal); }, goal, effort);
}

void PlayUntilGreyed(const Player& player, std::string_view target, Effort effort) {
    const auto greyed = [&](const Turn&) {
        const std::vector<Sight> sights = See(target);
        // A target that is not there does not count as greyed out. It has to be in sight and have
        // a reach, and still not be tappable.
        return !sights.empty() && sights.front().reach && !sights.front().tappable;
    };
    PlayUntil(player, greyed, Format("{0} to be greyed out", target), effort);
}

void PlayUntilTappable(const Player& player, std::string_view target, Effort effort) {
    PlayUntil(player, [&](const Turn&) { return Player::CanTap(target); }, Format("{0} to answer", target), effort);
}

bool PlayLevel(const Player& player, Effort effort) {
    PlayUntil(player, "EndPanel", effort);
    player.Wait(1);
    return Player::Sees("\"VICTORY\"");
}

void GoHome(const Player& player) {
    // A pop-up may wait a moment for the screen before it, so home must stay clear for a while.
    constexpr int ClearLooks = 4;
    constexpr int MostLooks = 400;
    constexpr std::array ways{"Ok", "Continue", "Close", "Back", "Advert/Collect", "ReturnToMenu"};
    // At most one way is tapped per look, and any tap sets the count back to 0. Home has to stay
    // clear for four looks in a row, and after 400 looks, 160 seconds of waiting, the search is
    // given up.
    for (int look = 0, clear = 0; clear < ClearLooks; ++look) {
        if (look == MostLooks) {
            throw Stuck("there is no way back to the home screen");
        }
        const bool tapped = std::ranges::any_of(ways, [&](const char* way) { return player.TapIfAble(way); });
        clear = !tapped && Player::CanTap("Play") ? clear + 1 : 0;
        player.Wait(SecondsBetweenLooks);
    }
}

void PlayTutorial(const Player& player, Effort effort, const std::function<void()>& playFirstLevel) {
    // A start leads to the tutorial level or straight to the name entry, so either one ends the
    // wait.
    player.WaitFor([] { return Scenes::ActiveName() == "Level_Tutorial" || Player::Sees("NameEntry"); },
                   LongestStartUpSeconds);
    if (Scenes::ActiveName() == "Level_Tutorial") {
        PlayLevel(player, effort);
        player.Tap("NextLevel");
    }

    // Falling in the first level before its last lesson leads to the same steps again.
    WaitForHome(player);
    // Name entry showing again at home means that the last lesson was not reached. Five rounds are
    // played before giving up.
    for (int attempt = 0; Player::Sees("NameEntry"); ++attempt) {
        if (attempt == MostTutorialAttempts) {
            throw Stuck("the tutorial keeps starting over");
        }
        player.Tap("NameInput");
        player.Type("Sigrid");
        for (const char* target : {"ConfirmName", "PlayHighlight", "Campaign", "Level_1", "StartLevel"}) {
            player.Tap(target);
        }
        player.WaitUntilScene("Level_1");
        // A caller may bring its own way to play the first level. It has to end where ReturnToMenu
        // comes into view, as that is awaited next.
        playFirstLevel ? playFirstLevel() : void(PlayLevel(player, effort));
        player.WaitUntilVisible("ReturnToMenu");
        player.Tap("ReturnToMenu");
        WaitForHome(player);
    }
}

} // namespace orsk::driver
