#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Label;
class RerollButtonUI;
class RuntimeCardPicker;
class WaveCardUI;
class WaveModifierSO;
class WeightedCardPicker;
class Widget;

/// The hand of cards through which a level grows: one of towers to open it, and one for each level-up.
///
/// It never sets the game's speed; the listeners of its events do.
class CardManager final : public Singleton<CardManager> {
public:
    /// Dealt from, whatever the loadout, until the tutorial level is won.
    Ref<const WeightedCardPicker> debugCardDatabase;
    std::shared_ptr<RuntimeCardPicker> runtimePicker;
    /// One for each card of a hand.
    std::vector<Ref<WaveCardUI>> waveCardUIs;
    /// What lies behind the cards, and keeps taps from the rest of the screen.
    Ref<Widget> table;
    Ref<Label> heading;
    Ref<Object> towerPlacementOverlay;
    Ref<RerollButtonUI> rerollButtonUI;
    Ref<WaveModifierSO> selectedRewardCard;

    /// A hand opens, before any of its cards is set up.
    Event<> OnCardsActivated;
    /// A card has done its work and play goes on. Also for a hand that had no card to offer.
    Event<> OnDefaultCardSelected;
    /// A tower waits to be placed, and the game stays paused until it is.
    Event<> OnTowerCardSelected;
    /// Has each tower look whether its kind's ability has been unlocked. An upgrade card tells its own kind directly.
    Event<> OnTowerAbilityCardSelected;

    /// The first hand: towers only. A hand that is already open stands in for it.
    void ActivateInnitCards();
    /// A level-up's hand, with its rerolls. It waits its turn behind another hand, a placement or a revive, and is
    /// never dealt once the level has ended.
    void ActivateCards();
    /// Pays for, and deals, another hand in place of the one shown.
    void RequestReroll();
    void RegisterRerollButtonUI(RerollButtonUI& buttonUI);
    void SetRewardCard(WaveModifierSO& card);
    void ApplyRewards();
    /// The chosen tower has been built.
    void HideTowerPlacementOverlay();
    /// Takes the hand away at once.
    void DeactivateCards();

    /// From the opening of a hand until its card has done its work, a tower's placement included.
    bool IsBusy() const { return state != State::Idle; }
    bool IsShown() const { return state == State::Shown; }
    int OwedHands() const { return owedHands; }
    /// For a view that is pressed: true only for the first press on a hand.
    bool BeginChoice(WaveModifierSO& card);

private:
    enum class State { Idle, Opening, Shown, Choosing, Placing };
    enum class Hand { First, LevelUp };

    void Created() override;
    void Started() override;
    void Update() override;
    void Disabled() override;

    void TakeMenuPool();
    void ResetCards() const;
    void DealOwedHand();
    Routine DealAfterCameraReset();
    void Deal(Hand hand);
    Routine AnimateCardsSequentially(int count);
    void HandleCardSelected();
    Routine AnimateCardsOut();
    void ClearTable();

    State state = State::Idle;
    int owedHands = 0;
    /// The hand's way in or out.
    RoutineHandle dealing;
    RoutineHandle rerollLock;
};

} // namespace orsk
