/*
 * Runs a hand of cards from the fade of the backdrop to its disappearance after one is picked.
 * ShowCards clears what is left of the last hand and starts a routine that pops the cards in one
 * by one, then gives each its own shake loop. The click handler sets hasClicked, which ends those
 * loops, straightens the cards and chains the picked card's motion to the hiding of the hand.
 * Cards are found as children of cardsParent, so their order there sets the order of both entrance
 * and exit.
 */
#include "devtools/interface_sandbox/card_reveal.h"

#include "engine/math/random.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tween.h"

namespace orsk::dev {

void QuelmCardManager::Created() {
    SetPanelAlpha(0);
    panel->object.SetLocalScale(1);
    SetShown(false);
}

void QuelmCardManager::SetShown(bool shown) const {
    cardsParent->SetActive(shown);
    panel->SetActive(shown);
}

void QuelmCardManager::SetPanelAlpha(float alpha) const { panel->SetAlpha(alpha); }

void QuelmCardManager::ShowCards() {
    // The last hand may still be trembling, or on its way out.
    StopAllRoutines();
    Tween::KillAll(*this);
    SetShown(true);
    Run(FadeInPanelThenShowCards());
    // The shake loops read this flag, but with three cards they start about 1.5 s later: 0.3 + 3 ×
    // 0.3 + 0.3.
    hasClicked = false;
}

Routine QuelmCardManager::FadeInPanelThenShowCards() {
    SetPanelAlpha(0);
    WidgetTween::Alpha(*panel, 225.f / 255, 0.2f).RealTime(false);
    co_await Seconds(0.3f);

    for (Object& card : cardsParent->Children()) {
        card.SetLocalScale(0);
    }
    // Pops start 0.3 s apart and take 0.2 s each, so one card has settled before the next appears.
    for (int i = 0; i < cardsParent->ChildCount(); ++i) {
        co_await Seconds(0.25f);
        ScaleInCard(cardsParent->Child(i));
        co_await Seconds(0.05f);
    }
    co_await Seconds(0.3f);
    ContinuousShakeCards();
}

void QuelmCardManager::ContinuousShakeCards() {
    for (Object& card : cardsParent->Children()) {
        Run(ContinuousShakeCard(card));
    }
}

Routine QuelmCardManager::ContinuousShakeCard(Ref<Object> card) {
    // The random delay keeps the cards from trembling in step.
    co_await Seconds(CosmeticRandom().Value());
    while (card && !hasClicked) {
        co_await ShakeCard(*card);
    }
}

void QuelmCardManager::ClickToScaleCard() {
    if (std::exchange(hasClicked, true)) {
        return;
    }
    for (const Object& card : cardsParent->Children()) {
        Tween::KillAll(card);
    }
    const Ref picked = Interface::Selected();
    if (!picked) {
        return;
    }

    // Killing a shake halfway leaves its card tilted, so the cards turn back together before the
    // picked one moves.
    const Tween straighten = Tween::Sequence(*this).RealTime(false).OwnedBy(*picked);
    for (Object& card : cardsParent->Children()) {
        straighten.At(0, Tween::RotateLocal(card, {}, 0.1f));
    }
    straighten.OnComplete([this, picked] { AnimateClickedCardThenHideCards(*picked); });
}

void QuelmCardManager::AnimateClickedCardThenHideCards(Object& card) {
    // The final wait has to outlast HideCards: its backdrop fade ends at 0.1 + 0.2 = 0.3 s, and
    // the third of three cards is gone at 0.04 + 0.1 = 0.14 s.
    Tween::Sequence(*this)
        .RealTime(false)
        .Then(ShakeCard(card))
        .Then(ScaleCard(card))
        .ThenWait(0.5f)
        .ThenCall([this] { HideCards(); })
        .ThenWait(0.45f)
        .ThenCall([this] { SetShown(false); });
}

void QuelmCardManager::HideCards() {
    const Tween hiding = Tween::Sequence(*this).RealTime(false);
    for (Object& card : cardsParent->Children()) {
        hiding.At(float(card.SiblingIndex()) * 0.02f, ScaleOutCard(card));
    }
    hiding.At(0.1f, WidgetTween::Alpha(*panel, 0, 0.2f));
}

// Unlike the engine's shakes it does not die away, so that one can follow another without a seam.
Tween QuelmCardManager::ShakeCard(Object& card) {
    constexpr int Swings = 3;
    constexpr float Strength = 2;
    const Tween shake = Tween::Sequence(card).RealTime(false);
    for (int swing = 1; swing <= Swings; ++swing) {
        // The last swing goes back to no tilt, so the next shake starts from rest.
        const Vec2 tilt = swing < Swings ? CosmeticRandom().InsideUnitCircle().Normalized() * Strength : Vec2{};
        shake.Then(Tween::RotateLocal(card, Quat::Euler(0, tilt.x, tilt.y), 0.25f / Swings).Eased(Ease::InOutQuad));
    }
    return shake;
}

Tween QuelmCardManager::ScaleCard(Object& card) {
    return Tween::Scale(card, card.LocalScale() * 1.2f, 0.3f).RealTime(false);
}

Tween QuelmCardManager::ScaleInCard(Object& card) {
    return Tween::Scale(card, 1, 0.2f).Eased(Ease::OutBack).RealTime(false);
}

Tween QuelmCardManager::ScaleOutCard(Object& card) {
    return Tween::Scale(card, 0, 0.1f).Eased(Ease::InBack).RealTime(false);
}

} // namespace orsk::dev
