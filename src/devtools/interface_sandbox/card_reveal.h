#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {
class Widget;
} // namespace orsk

namespace orsk::dev {

/// The first try at a hand of cards: they pop in over a backdrop and tremble until one is tapped. It grants nothing.
class QuelmCardManager final : public Component {
public:
    /// Its children are the cards.
    Ref<Object> cardsParent;
    Ref<Widget> panel;

    void ShowCards();
    /// Picks the widget that was pressed last. Only the first pick of a hand counts.
    void ClickToScaleCard();
    void SetPanelAlpha(float alpha) const;
    void HideCards();
    void AnimateClickedCardThenHideCards(Object& card);

    static Tween ShakeCard(Object& card);
    static Tween ScaleCard(Object& card);
    static Tween ScaleInCard(Object& card);
    static Tween ScaleOutCard(Object& card);

private:
    void Created() override;
    void SetShown(bool shown) const;
    Routine FadeInPanelThenShowCards();
    void ContinuousShakeCards();
    Routine ContinuousShakeCard(Ref<Object> card);

    bool hasClicked = false;
};

} // namespace orsk::dev
