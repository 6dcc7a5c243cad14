#include "battle/tutorial/level_tutorial.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/spell_button.h"
#include "battle/cards/card_manager.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/heroes/hero_ui.h"
#include "battle/level/level_definition.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "engine/effects/ground_mark.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "progress/tutorial/tutorial_manager.h"
#include "progress/tutorial/tutorial_props.h"
#include "widgets/kit.h"
#include "widgets/landscape/level_map.h"

namespace orsk {
namespace {

constexpr float PromptSize = 220;
constexpr float MarkerRadius = 4;
/// How far up the road from the castle the hero is first sent.
constexpr float MarkerShareOfRoad = 0.72f;

/// Keeps its widget over something that may move, or that was not there when the level was built.
class Follower final : public Component {
public:
    /// In canvas units; nothing while the target is away.
    using Locator = std::function<std::optional<Rect>()>;
    enum class Takes { Place, PlaceAndSize };

    explicit Follower(Locator where, Takes what = Takes::Place) : locate(std::move(where)), takes(what) {}

private:
    void LateUpdate() override {
        if (const std::optional<Rect> rect = locate()) {
            object.SetPosition(Vec3::FromXY(rect->Center()));
            if (takes == Takes::PlaceAndSize) {
                Get<Widget>()->SetSize(rect->Size());
            }
        }
    }

    Locator locate;
    Takes takes;
};

Follower::Locator OverWidget(const char* name) {
    return [name] {
        const Object* target = FindNamed(name);
        return target ? std::optional(target->Get<Widget>()->CanvasRect()) : std::nullopt;
    };
}

std::optional<Rect> OverTheBoss() {
    for (const EnemyMotor& enemy : FindAll<EnemyMotor>()) {
        if (enemy.IsBoss) {
            return Rect::Around(Canvas::FromWorld(enemy.Position() + Vec3::Up), {});
        }
    }
    return std::nullopt;
}

/// Stands in for the spell button.
class TutorialSpellButton final : public Component {
    void Created() override { Get<Button>()->Does(*this, &TutorialSpellButton::Press); }

    void Press() {
        Log::Info("[Tutorial] Fake spell butonuna basıldı → gerçek Spell cast ediliyor.");
        // The lesson moves on first, so that a spell which needs no aim, cast at once, also ends the next step.
        EventBus::Publish("Tutorial03.6");
        TutorialManager::LogTutorialStep(TutorialFunnel::SpellArmed);
        SpellButtonControler& spell = *Find<SpellButtonControler>(Hidden::Include);
        if (spell.equippedSpell && !spell.onCooldown) {
            spell.OnClickCast();
        } else {
            // A loadout without a spell leaves nothing to aim, and the game would wait for it for ever.
            TutorialManager::Ensure().HidePopup();
            EventBus::Publish("MeteorThrow");
        }
    }
};

/// Stands in for the hero's ability button. Pressing it is what completes the tutorial.
class TutorialHeroAbilityButton final : public Component {
    void Created() override { Get<Button>()->Does(*this, &TutorialHeroAbilityButton::Press); }

    void Press() {
        if (auto* hero = Find<BaseHeroUI>()) {
            hero->CallHeroAbilityRemote();
        }
        PlayerSave().tutorialMetaCompleted = true;
        TutorialManager::LogTutorialStep(TutorialFunnel::AbilityUsed);
    }
};

/// A place on the ground whose tap lets the game go on. The same tap reaches the ground, and sends the hero there.
class TutorialMovePointClick final : public Component {
    void Created() override {
        Get<Collider>()->OnPress.Add(*this, [] { TutorialManager::Ensure().HidePopup(); });
    }
};

/// Blocks the whole screen but for a button that lies over the real one. Returns that button.
Button& AddPrompt(Canvas& canvas, const std::string& key, const char* realButton, Vec2 handSide) {
    Group& prompt = AddGroup(canvas, key + "Screen").Cover();
    AddBackdrop(prompt).SetOpacity(0.4f);
    Button& button = AddTapArea(prompt, key).Sized(PromptSize).CenteredAt(Anchor::Center);
    button.object.Add<Follower>(OverWidget(realButton), Follower::Takes::PlaceAndSize);
    PointAtRoundButton(button, handSide);
    TutorialWorldObjectController::Instance()->Add(key, prompt);
    return button;
}

Group& AddFollower(Canvas& canvas, std::string name, Follower::Locator where) {
    Group& group = AddGroup(canvas, std::move(name)).Sized(PromptSize).CenteredAt(Anchor::Center).PassingTaps();
    group.object.Add<Follower>(std::move(where));
    return group;
}

void AddSpellLesson(Canvas& canvas) {
    Button& prompt = AddPrompt(canvas, "SpellPrompt", "Spell", {-1, 1});
    prompt.object.Add<TutorialSpellButton>();
    prompt.object.Parent()->Add<TutorialSmartDeactivator>("Tutorial03.6");

    Group& aim = AddFollower(canvas, "AimHand", OverTheBoss);
    AddPointingHand(aim);
    aim.object.Add<TutorialSmartDeactivator>("MeteorThrow");
    TutorialWorldObjectController::Instance()->Add("AimHand", aim);
    // A spell disarmed before it is thrown leaves nothing to aim, so the lesson asks for it again.
    AbilityManager::OnAbilityCanceled.Add(aim, [&aim] {
        if (aim.object.IsActiveSelf()) {
            aim.object.SetActive(false);
            TutorialManager::Ensure().StartTutorialFromStep(TutorialSteps::ArmTheSpell);
        }
    });

    Group& next = AddFollower(canvas, "NextHand", OverWidget("NextLevel")).Sized(420, 110);
    PointAtButton(next, {1, -1});
    canvas.object.Add<InGameTutorialImageController>().Add("NextHand", next);
}

/// Up the first road; on a map without one, which the layout has reported, where the hero stands.
Vec3 MarkerPlace(const LevelMap& map) {
    if (map.roads.empty()) {
        return map.heroSpawn;
    }
    const std::vector<RoadPoint>& road = map.roads.front().points;
    return road[RoundToInt(float(Count(road)) * MarkerShareOfRoad)].position;
}

void AddHeroLesson(Canvas& canvas, const LevelMap& map) {
    Object& marker = NewObject("MoveMarker", MarkerPlace(map));
    marker.layer = Layer::Marker;
    marker.Add<SphereCollider>(MarkerRadius);
    marker.Add<GroundMark>(MarkerRadius, Theme::Get().trim);
    marker.Add<TutorialMovePointClick>();
    marker.Add<TutorialSmartDeactivator>("GoBjorn");
    // Heard from the start. Were an earlier move remembered, it would hide the marker that alone ends the pause.
    EventBus::Subscribe("GoBjorn", canvas, [] {});
    AddPointingHand(AddPinnedCanvas(marker, "MoveHand"));
    TutorialWorldObjectController::Instance()->Add("MoveMarker", marker);

    Button& prompt = AddPrompt(canvas, "AbilityPrompt", "HeroAbility", {1, 1});
    prompt.Does(TutorialManager::Ensure(), &TutorialManager::HidePopup).Hides(*prompt.object.Parent());
    prompt.object.Add<TutorialHeroAbilityButton>();
}

} // namespace

void BuildLevelTutorial(const LevelMap& map) {
    TutorialManager::Ensure();
    if (!IsTutorialLevel() && Scenes::ActiveName() != "Level_1") {
        return;
    }
    Canvas& canvas = NewCanvas("TutorialPrompts", Order::Tutorial);
    canvas.object.Add<TutorialWorldObjectController>();
    IsTutorialLevel() ? AddSpellLesson(canvas) : AddHeroLesson(canvas, map);
    TutorialManager::OnFirstHandWanted.Add(*CardManager::Instance(), &CardManager::ActivateInnitCards);
    TutorialManager::OnHeroWanted.Add(*HeroInnitialization::Instance(), &HeroInnitialization::ForceSummonHero);
}

} // namespace orsk
