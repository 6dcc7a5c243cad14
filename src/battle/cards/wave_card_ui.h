#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Button;
class CardPortrait;
class WaveModifierSO;
class Widget;
struct TowerLevelUpgrade;

/// One slot of the hand: it shows a card, turns it over, and runs it when it is pressed.
class WaveCardUI final : public Component {
public:
    Ref<Button> executeButton;
    /// What turns over: it holds the two sides.
    Ref<Widget> leaf;
    Ref<CardPortrait> front;
    Ref<Widget> back;
    /// Empty while the slot is.
    Ref<WaveModifierSO> rewardModifier;

    /// The card has done its work.
    Event<> OnCardSelected;

    /// Keeps the card's place in the row. It is not seen before `DealIn`.
    void SetupCardWithRewardOnly(WaveModifierSO& card);
    /// Adds what a tower's upgrade changes to the card's text.
    void ShowStats(const TowerLevelUpgrade& step) const;
    void DealIn();
    void PlaySelectionAnimation();
    void AcceptReward();
    /// Lifts the chosen card as the hand leaves.
    void Rise(float seconds) const;
    void Deactivate();

private:
    void ShowFront(bool show) const;
};

WaveCardUI& AddCardView(Object& row, std::string name);

} // namespace orsk
