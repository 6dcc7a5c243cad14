#include "menu/home/home_stage.h"

#include "core/definitions/hero_definition.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/render/camera.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk {
namespace {

/// Shows whichever hero is equipped.
class ChosenHero final : public Component {
    void Update() override {
        const PlayerSaveData* save = FindPlayerSave();
        if (save && save->equippedHeroID != shownId) {
            shownId = save->equippedHeroID;
            object.DestroyChildren();
            if (const auto* hero = Assets::Find<HeroInnitSO>(shownId)) {
                AddAnimatedModel(object.AddChild(shownId), *hero->heroInfoPanelSprite->model);
            }
        }
    }

    std::string shownId;
};

} // namespace

void BuildHomeStage() {
    const auto& map = Assets::Get<LevelMap>("home");
    Object& stage = NewObject("Stage");
    BuildLandscape(stage, map);
    AddMapCamera(map);

    Object& hall = stage.AddChild("Hall", map.castles.front().position);
    hall.SetLocalRotation(map.castles.front().Rotation());
    AddModel(hall, "castle");

    Object& hero = stage.AddChild("ChosenHero", map.heroSpawn);
    hero.SetLocalRotation(Quat::Euler(0, 195, 0));
    hero.Add<ChosenHero>();
}

} // namespace orsk
