/*
 * Walks the loaded models and holds each kind to what it needs in a level: creatures to clip
 * events and a muzzle, towers to aiming parts and growth, enemies to a cap on triangles.
 */
#include "engine/models/model.h"
#include "support/content_test.h"

namespace orsk {
namespace {

using CastTest = ContentTest;

TEST_F(CastTest, EveryCreatureCarriesTheEventsThatDealItsDamage) {
    for (const Model& model : Assets::All<Model>()) {
        if (!model.IsCreature()) {
            continue;
        }
        SCOPED_TRACE(model.AssetName());
        EXPECT_TRUE(model.HasClipEvent("attack", "Attack"));
        EXPECT_TRUE(model.HasClipEvent("ability", "ExecuteActiveAbility"));
        EXPECT_TRUE(model.HasPart("muzzle"));
    }
}

TEST_F(CastTest, EveryTowerCanAimAndGrowsWithEachLevel) {
    for (const Model& tower : Assets::All<Model>()) {
        if (tower.root.level < 2) {
            continue;
        }
        SCOPED_TRACE(tower.AssetName());
        // The level below is found by name: for level 3 it is the root model's name followed by
        // _2.
        const Model& lower = Assets::Get<Model>(Format("{0}_{1}", tower.root.model->AssetName(), tower.root.level - 1));
        EXPECT_TRUE(tower.HasPart("turret") && tower.HasPart("muzzle"));
        // If the lower level's top is at 1.5, this one must rise above 1.8.
        EXPECT_GT(tower.GetBounds().max.y, lower.GetBounds().max.y + 0.3f);
    }
}

TEST_F(CastTest, EnemiesAreLightEnoughToComeInCrowds) {
    for (const Model& model : Assets::All<Model>()) {
        if (model.AssetName().starts_with("enemy_")) {
            EXPECT_LE(model.GetMesh()->coarse->TriangleCount(), 350) << model.AssetName();
        }
    }
}

} // namespace
} // namespace orsk
