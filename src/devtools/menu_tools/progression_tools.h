#pragma once

#include "engine/scene/component.h"

namespace orsk {
class ResourceConversionSO;
class ResourceTypeSO;
} // namespace orsk

namespace orsk::dev {

/// The older debug panel: buttons that earn a fixed amount, and save.
class DebugPanelController final : public Component {
public:
    Ref<Object> debugPanel;
    Ref<const ResourceTypeSO> goldResource, diamondResource, blueprintResource;

    void ToggleDebugPanel() const { debugPanel->SetActive(!debugPanel->IsActiveSelf()); }
    void AddGold() const;
    void AddDiamond() const;
    void AddBlueprint() const;
    void UpdateUpgradeUI() const {}

private:
    void Enabled() override;
    void Disabled() override;
};

/// Gives a list of levels their stars on the selected difficulty.
class DebugStarAdder final : public Component {
public:
    std::vector<std::string> levelIDs;
    int targetStarCount = 3;

    void ApplyStarsToAll() const;
};

/// Fills the chest slots and hurries them on. It saves nothing.
class ChestTestUI final : public Component {
public:
    int slotIndex = 0;
    std::string bronzeChestID = "BronzeChest";
    std::string silverChestID = "SilverChest";
    std::string goldChestID = "GoldChest";

    void FillAllSlots() const;
    void AddBronze() const;
    void AddSilver() const;
    void AddGold() const;
    // An empty slot stays empty.
    void ForceReady() const;
    static void ForceAllReady();
    void SimulateOfflineSeconds(float seconds) const;
    void PrintSlotState() const;
    static void PrintAllSlotStates();
    void OpenChest() const {}
    void OpenAllSlots() const {}
};

/// Places the chest that belongs to a resource in the first free slot, without spending the resource.
class BossRushDebugTest final : public Component {
public:
    std::string testResourceID = "VoidChest_Common";

    void TryConvertResourceToChest() const;
};

/// Runs one recipe of the converter. It saves only when it has no recipe.
class SimpleConverter final : public Component {
public:
    Ref<const ResourceConversionSO> conversionSO;
    int batchCount = 1;
    bool checkCapacity = true;

    void ConvertOnce() const;
};

} // namespace orsk::dev
