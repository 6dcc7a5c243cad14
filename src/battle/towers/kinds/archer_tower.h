#pragma once

#include "battle/towers/turret.h"

namespace orsk {

class Archive;

/// Shoots one arrow at a time from a tower's turret, and rolls for a critical hit.
class ProjectileLauncher final : public Component {
public:
    ProjectileLauncher(Tower& owner, Turret& mount) : tower(owner), turret(mount) {}

    /// Its place in a volley, where each launcher shoots half a second after the one before.
    int targetIndex = 0;

    void Launch(Object& target);
    void FireTowerAnimation() { turret.Kick(); }
    Object& ReturnFirePoint() const { return *turret.muzzle; }

private:
    void Created() override;
    Routine ShootInTurn();

    Tower& tower;
    Turret& turret;
};

/// Has a launcher for each upgrade. The newest does the shooting, and all that it has gained join in a volley.
class ArcherTower final : public TowerWeapon {
public:
    struct Settings {
        int launchers = 3;

        void Fields(Archive& a);
    };

    explicit ArcherTower(const Settings& settings);

    ProjectileLauncher& ReturnActiveLauncher() const { return *launchers[currentBalistaIndex]; }
    /// Past the last launcher, the last one stays.
    void UpgradeLaunchers(int index);

private:
    std::vector<Ref<ProjectileLauncher>> launchers;
    int currentBalistaIndex = 0;
};

} // namespace orsk
