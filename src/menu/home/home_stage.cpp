#include "menu/home/home_stage.h"

#include "core/definitions/hero_definition.h"
#include "core/save/meta_save_manager.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk {
namespace {

constexpr float HeroScale = 1.45f;
constexpr float FacingPlayer = 195;

/// Shows whichever hero is equipped, who practises a blow now and then.
class ChosenHero final : public Component {
    void Enabled() override { Run(Practise()); }

    void Update() override {
        const PlayerSaveData* save = FindPlayerSave();
        if (!save || save->equippedHeroID == shownId) {
            return;
        }
        shownId = save->equippedHeroID;
        object.DestroyChildren();
        const auto* hero = Assets::Find<HeroInnitSO>(shownId);
        if (const Model* model = hero ? hero->heroInfoPanelSprite->model.Get() : nullptr) {
            animator = AddAnimatedModel(object.AddChild(shownId), *model).animator;
        }
    }

    Routine Practise() {
        constexpr float Rest = 4;
        while (true) {
            for (const auto& [move, turn] :
                 {std::pair{"isAttacking", 40.f}, {"isAttacking", -65.f}, {"isAbility1", 0.f}}) {
                co_await Seconds(Rest);
                co_await Face(FacingPlayer + turn);
                if (animator) {
                    animator->SetTrigger(move);
                }
                co_await Seconds(1.3f);
                Face(FacingPlayer);
            }
        }
    }

    Tween Face(float yaw) const { return Tween::RotateLocal(object, Quat::Euler(0, yaw, 0), 0.3f); }

    std::string shownId;
    Ref<Animator> animator;
};

/// A banner and a burning brazier on each side of the way to the gate.
void AddGateDressing(Object& hall) {
    for (const float side : {-1.f, 1.f}) {
        Object& brazier = hall.AddChild("Brazier", {side * 5.2f, 0, 9});
        AddModel(brazier, "brazier");
        AttachEffect(brazier, "TorchFire", {0, 1.9f, 0});

        Object& banner = hall.AddChild("Banner", {side * 8.2f, 0, 5});
        banner.SetLocalScale(1.5f);
        AddModel(banner, "banner");
    }
}

/// Fits the view to the window as that changes. A wide one would cut off the hall's roof, so it draws back as far as
/// the land reaches.
class StageFraming final : public Component {
public:
    explicit StageFraming(const LevelMap& shown) : map(shown) {}

private:
    static constexpr float UsualAspect = 16.f / 9;
    /// The very edge of the land is ragged.
    static constexpr float Verge = 1;

    void LateUpdate() override {
        Camera& camera = *Get<Camera>();
        const float aspect = camera.Aspect();
        const float farthest = (map->GroundArea().Width() / 2 - Verge) / aspect;
        camera.orthographicSize = Min(map->view.OrthoSize(Min(aspect, UsualAspect)), farthest);
    }

    Ref<const LevelMap> map;
};

} // namespace

void BuildHomeStage() {
    const auto& map = Assets::Get<LevelMap>("home");
    Object& stage = NewObject("Stage");
    BuildLandscape(stage, map);
    AddMapCamera(map).object.Add<StageFraming>(map);

    Object& hall = stage.AddChild("Hall", map.castles.front().position);
    hall.SetLocalRotation(map.castles.front().Rotation());
    AddModel(hall, "castle");
    AddGateDressing(hall);

    Object& hero = stage.AddChild("ChosenHero", map.heroSpawn);
    hero.SetLocalRotation(Quat::Euler(0, FacingPlayer, 0));
    hero.SetLocalScale(HeroScale);
    hero.Add<ChosenHero>();
}

} // namespace orsk
