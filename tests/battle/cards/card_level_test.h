/*
 * Puts a card test inside a running level. Open loads a scene with both tutorials marked as done
 * and leaves the opening hand on the table; Play goes on from there, clears that hand, frees the
 * input and builds an archer. Hand, Hero and the node helpers reach through singletons, so a test
 * calls them once a level is loaded.
 */
#pragma once

#include "battle/cards/card_manager.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/level/input_manager.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower.h"
#include "core/definitions/card_definition.h"
#include "core/save/meta_save_manager.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

#include <algorithm>

namespace orsk {

/// A real level for a player who is through the tutorial.
class CardLevelTest : public GameTest {
protected:
    /// With the first hand on the table.
    void Open(const std::string& scene = "Level_5") {
        // A test that has launched nothing yet starts Level_2 before it touches the save; one that
        // has launched keeps what it wrote there.
        if (!MetaSaveManager::Instance()) {
            Launch("Level_2");
        }
        PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
        Scenes::Load(scene);
        Step(2);
    }
    /// With an archer built and the first wave called.
    void Play(const std::string& scene = "Level_5") {
        Open(scene);
        Hand().DeactivateCards();
        InputManager::SetInteractionLock(false);
        Build("Archer");
    }

    static CardManager& Hand() { return *CardManager::Instance(); }
    static BaseHero& Hero() { return *HeroInnitialization::Instance()->HeroInGame; }
    static WaveModifierSO& Card(std::string_view name) { return Assets::Get<WaveModifierSO>(name); }
    static void Use(std::string_view name) { Card(name).ExecuteAbility(Hand().object); }

    static Node& FreeNode() {
        // The result is dereferenced unchecked: at least one node must be free.
        return **std::ranges::find_if(InstantiateTower::Instance()->nodes,
                                      [](const Node* node) { return node->IsFree(); });
    }
    Tower& Build(const std::string& type) {
        // Held from before the placement, because FreeNode passes over this node once its tower
        // stands.
        Node& node = FreeNode();
        InstantiateTower::Instance()->EnableTowerPlacementFromReward(type);
        InstantiateTower::Instance()->TryPlaceRewardTowerOnNode(node);
        Step(2);
        return *node.GetTower();
    }
};

} // namespace orsk
