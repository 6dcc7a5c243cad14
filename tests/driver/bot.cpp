#include "driver/bot.h"

#include "battle/level/level_definition.h"
#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "widgets/landscape/level_map.h"

namespace orsk::driver {
namespace {

constexpr float SecondsBetweenLooks = 0.4f;
constexpr float LongestStartUpSeconds = 10;
constexpr float LongestLevelSeconds = 3600;
constexpr float TypicalTowerRange = 11;
constexpr float TypicalSpellRadius = 6;
constexpr float HeroReach = 7;
constexpr int CrowdWorthASpell = 3;
constexpr int MostTutorialAttempts = 5;

/// One look at a level, and what the bot does about it.
class Turn {
public:
    Turn(const Player& hands, const LevelMap& ground, Effort how) : player(hands), map(ground), effort(how) {}

    bool Shows(std::string_view name) const {
        return std::ranges::count(interface, name, Name) + std::ranges::count(world, name, Name) > 0;
    }

    /// Does the most pressing thing. False when there is nothing to do.
    bool Act() const {
        if (FollowTutorial() || Tap("FreeRevive") || Tap("Revive") || Tap("GiveUp") || PickCard() || PlaceTower() ||
            PickArea()) {
            return true;
        }
        return effort == Effort::Earnest ? Fight() : effort == Effort::Ruinous && Ruin();
    }

private:
    static const std::string& Name(const Sight& sight) { return sight.object->name; }
    static Vec3 Place(const Sight& sight) { return sight.object->Position(); }

    const Sight* Control(std::string_view name) const {
        const auto found =
            std::ranges::find_if(interface, [&](const Sight& s) { return s.tappable && Name(s) == name; });
        return found == interface.end() ? nullptr : &*found;
    }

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
            if (const float own = sight.tappable && sight.object->layer == layer ? score(sight) : -Infinity;
                own > bestScore) {
                best = &sight;
                bestScore = own;
            }
        }
        return best;
    }

    int CountNear(Layer layer, Vec3 point, float radius) const {
        return static_cast<int>(std::ranges::count_if(world, [&](const Sight& sight) {
            return sight.object->layer == layer && FlatDistance(Place(sight), point) <= radius;
        }));
    }

    bool FollowTutorial() const {
        if (Tap("TutorialContinue") || Tap("SpellPrompt") || Tap("AbilityPrompt")) {
            return true;
        }
        const auto hand = std::ranges::find(interface, "AimHand", Name);
        return hand != interface.end() ? Tap(&*hand)
                                       : !Shows("Card1") && Tap(Best(Layer::Marker, [](const Sight&) { return 0.f; }));
    }

    /// More towers while there are few, and after that whatever makes them stronger.
    float Appeal(const std::string& cardText) const {
        const int towers = CountNear(Layer::Tower, {}, Infinity);
        const std::string text = ToLower(cardText);
        if (Contains(text, "new tower")) {
            return towers < 5 ? 4 : 2;
        }
        return Contains(text, "tower") ? 3 : (Contains(text, "damage") ? 1 : 0);
    }

    bool PickCard() const {
        const Sight* best = nullptr;
        float bestAppeal = -Infinity;
        for (const char* name : {"Card1", "Card2", "Card3"}) {
            const Sight* card = Control(name);
            if (!card) {
                continue;
            }
            if (!best) {
                // Sees the whole hand dealt before choosing.
                player.Wait(1);
            }
            if (const float appeal = (effort == Effort::Idle ? -1.f : 1.f) * Appeal(Player::Read(name));
                appeal > bestAppeal) {
                best = card;
                bestAppeal = appeal;
            }
        }
        return best && player.TapIfAble(Name(*best));
    }

    /// On the node that covers the most road that other towers do not.
    bool PlaceTower() const {
        return Shows("PlacementOverlay") && Tap(Best(Layer::Node, [&](const Sight& node) {
                   float cover = 0;
                   for (const MapRoad& road : map.roads) {
                       for (const RoadPoint& point : road.points) {
                           if (FlatDistance(point.position, Place(node)) < TypicalTowerRange) {
                               cover +=
                                   1 / (1 + 0.3f * float(CountNear(Layer::Tower, point.position, TypicalTowerRange)));
                           }
                       }
                   }
                   return effort == Effort::Earnest ? cover : -cover;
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
            Tap(sight.tappable && sight.object && sight.object->layer == Layer::Area ? &sight : nullptr);
        }
        return true;
    }

    bool Ruin() const {
        return Tap("DestroyTower") || Tap(Best(Layer::Tower, [](const Sight&) { return 0.f; })) ||
               TapGround(Vec3::FromXZ(Lerp(map.PlayArea().Center(), map.PlayArea().max, 0.6f)));
    }

    float DistanceToCastle(Vec3 point) const {
        float nearest = Infinity;
        for (const MapCastle& castle : map.castles) {
            nearest = Min(nearest, FlatDistance(point, castle.attackPoint));
        }
        return nearest;
    }

    bool Fight() const {
        const Sight* leader = Best(Layer::Enemy, [&](const Sight& enemy) { return -DistanceToCastle(Place(enemy)); });
        if (!leader) {
            return Tap("CallWave");
        }
        const auto crowd = [&](const Sight& enemy) {
            return float(CountNear(Layer::Enemy, Place(enemy), TypicalSpellRadius));
        };
        const Sight* thickest = Best(Layer::Enemy, crowd);
        const bool urgent = DistanceToCastle(Place(*leader)) < TypicalTowerRange;
        if ((urgent || crowd(*thickest) >= CrowdWorthASpell) && Tap("Spell")) {
            return TapGround(Place(urgent ? *leader : *thickest));
        }

        const auto hero = std::ranges::find(world, Layer::Hero, [](const Sight& sight) { return sight.object->layer; });
        if (hero == world.end()) {
            return false;
        }
        if (CountNear(Layer::Enemy, Place(*hero), HeroReach) > 0) {
            // An ability that wants a place is given the hero's own.
            return Tap("HeroAbility") && TapGround(Place(*hero));
        }
        return DistanceToCastle(Place(*leader)) < 3 * TypicalTowerRange && TapGround(Place(*leader));
    }

    bool TapGround(Vec3 point) const {
        player.TapAt(Camera::Main()->WorldToScreen(point.WithY(0)).XY());
        return true;
    }

    const Player& player;
    const LevelMap& map;
    const Effort effort;
    const std::vector<Sight> interface = SeeInterface();
    const std::vector<Sight> world = SeeWorld();
};

void WaitForHome(const Player& player) {
    player.WaitUntilScene("MainMenu");
    player.WaitUntilGone("LoadingScreen");
}

} // namespace

void PlayUntil(const Player& player, std::string_view goal, Effort effort) {
    const auto* level = Assets::Find<LevelDefinition>(Scenes::ActiveName());
    if (!level) {
        throw Stuck("no level is running");
    }
    for (float seconds = 0; seconds < LongestLevelSeconds; seconds += SecondsBetweenLooks) {
        const Turn turn(player, *level->map, effort);
        if (turn.Shows(goal)) {
            return;
        }
        if (turn.Shows("EndPanel")) {
            break;
        }
        turn.Act();
        player.Wait(SecondsBetweenLooks);
    }
    throw Stuck(Format("{0} never came", goal));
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
    constexpr std::array ways{"Ok", "Continue", "Close", "Back", "ReturnToMenu"};
    for (int look = 0, clear = 0; clear < ClearLooks; ++look) {
        if (look == MostLooks) {
            throw Stuck("there is no way back to the home screen");
        }
        const bool tapped = std::ranges::any_of(ways, [&](const char* way) { return player.TapIfAble(way); });
        clear = !tapped && Player::CanTap("Play") ? clear + 1 : 0;
        player.Wait(SecondsBetweenLooks);
    }
}

void PlayTutorial(const Player& player) {
    player.WaitFor([] { return Scenes::ActiveName() == "Level_Tutorial" || Player::Sees("NameEntry"); },
                   LongestStartUpSeconds);
    if (Scenes::ActiveName() == "Level_Tutorial") {
        PlayLevel(player);
        player.Tap("NextLevel");
    }

    // Falling in the first level before its last lesson leads to the same steps again.
    WaitForHome(player);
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
        PlayLevel(player);
        player.WaitUntilVisible("ReturnToMenu");
        player.Tap("ReturnToMenu");
        WaitForHome(player);
    }
}

} // namespace orsk::driver
