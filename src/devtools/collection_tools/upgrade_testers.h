#pragma once

#include "core/upgrades/upgrade_service.h"
#include "engine/scene/component.h"

namespace orsk {
class TowerInstanceData;
} // namespace orsk

namespace orsk::dev {

/// U upgrades an owned spell, and I logs the older row of its definition.
class SpellUpgradeDebugTest final : public Component {
public:
    std::string testSpellID = "Fireball";

    void TestUpgrade();
    void ShowSpellInfo() const;

private:
    void Started() override;
    void Update() override;

    UpgradeService upgradeService;
};

/// U upgrades an owned tower, I logs it with its next upgrade, and T compares the scene's towers with their copies.
class TowerUpgradeDebugTest final : public Component {
public:
    /// T looks at every tower while this is empty.
    std::string testTowerID = "Bomber";
    /// Among the owned copies of that tower.
    int instanceIndex = 0;

    void TestUpgrade();
    void ShowTowerInstanceInfo() const;
    void TestInGameTowerStats() const;

private:
    void Update() override;
    std::vector<const TowerInstanceData*> Copies() const;
    /// Null when there are not that many copies.
    const TowerInstanceData* InstanceUnderTest() const;

    UpgradeService upgradeService;
};

} // namespace orsk::dev
