#pragma once

#include "engine/data/asset.h"

namespace orsk {

class AssetTypes;

enum class TutorialTriggerType { AutoNextAfterDelay, WaitForInput, WaitForGameEvent };
enum class TutorialUIAction { None, UnlockButton };

/// One message of the tutorial, what it shows with it, and what ends it.
class TutorialStepSO final : public Asset {
public:
    std::string messageText;
    bool pauseGame = false;
    TutorialTriggerType triggerType = TutorialTriggerType::AutoNextAfterDelay;
    /// The `EventBus` key that a `WaitForGameEvent` step waits for.
    std::string triggerParam;
    /// The blockable button that it unlocks.
    std::string uiTargetKey;
    std::string metaImageKey;
    bool showImage = false;
    std::string worldObjectKey;
    bool showWorldObject = false;
    bool canBeClosedByClick = true;
    /// A banner that blocks nothing, in place of the modal box.
    bool useAlternativeLayout = false;
    // Notes for whoever reads the list. The driver goes by `triggerType` and `uiTargetKey` alone.
    bool waitForUIClose = false;
    TutorialUIAction uiAction = TutorialUIAction::None;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The steps in order. The game enters the list at the indices in `TutorialSteps`.
class TutorialScript final : public Asset {
public:
    std::vector<Ref<const TutorialStepSO>> steps;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The indices that the game relies on.
struct TutorialSteps {
    static constexpr int FirstHand = 1;
    static constexpr int PickACard = 2;
    static constexpr int ArmTheSpell = 4;
    static constexpr int AimTheSpell = 5;
    static constexpr int HeroJoins = 6;
    static constexpr int MainMenu = 9;
    static constexpr int FreeRevive = 11;
    static constexpr int Won = 14;
};

/// What `LogTutorialStep` reports. These numbers are not indices of steps.
struct TutorialFunnel {
    static constexpr int CardChosen = 2;
    static constexpr int FirstHand = 3;
    static constexpr int TowerPlaced = 4;
    static constexpr int BossMet = 5;
    static constexpr int SpellArmed = 6;
    static constexpr int MainMenu = 7;
    static constexpr int Named = 10;
    static constexpr int Finished = 11;
    static constexpr int HeroIntroduced = 12;
    static constexpr int HeroMoved = 13;
    static constexpr int AbilityUsed = 14;
    static constexpr int LevelLeft = 99;
};

void RegisterTutorialAssets(AssetTypes& types);

} // namespace orsk
