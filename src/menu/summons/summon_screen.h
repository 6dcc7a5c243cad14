#pragma once

#include "engine/scene/singleton.h"
#include "menu/summons/summon_pool.h"

namespace orsk {

class Image;
class Label;
class ScrollList;
class SummonManager;
class ToneButton;
class Widget;
struct HomeScreen;

/// The screen on which the player chooses a pool and summons from it.
class SummonUIController final : public Singleton<SummonUIController> {
public:
    Ref<SummonManager> manager;
    Ref<Widget> summonPanel;
    Ref<Widget> summonInfoPanel;
    Ref<ToneButton> commonPoolButton;
    Ref<ToneButton> advancedPoolButton;
    Ref<Label> buttonText;
    Ref<ScrollList> indexContentContainer;
    Ref<Label> commonShardText;
    Ref<Label> rareShardText;
    Ref<Label> freeSummonCountdownText;
    /// The price of the chosen pool.
    Ref<Image> shardImage;
    Ref<Label> priceText;
    /// Holds the light and the featured outcomes of the chosen pool.
    Ref<Widget> showcase;

    /// Draws the screen, and starts the countdown.
    void Innit();
    void ToggleSummonPanel();
    void ToggleSummonInfoPanel();
    void SetPool(SummonPoolType selectedPool);
    void TogglePool();
    void OnSummonClick();

private:
    const SummonItemDatabase& Pool() const;
    void RefreshButton();
    void UpdateShardTexts();
    void RefreshPoolUI();
    void PopulateIndexPage();
    void UpdateShardIcon();
    void UpdateFreeSummonCountdown();

    SummonPoolType currentPool = SummonPoolType::Common;
    RoutineHandle countdown;
};

/// The summon manager and its hidden screen.
void BuildSummons(const HomeScreen& home);

} // namespace orsk
