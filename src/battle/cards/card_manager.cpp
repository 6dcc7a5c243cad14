/*
 * Deals hands of cards and sees each through to a choice. ActivateCards records an owed hand,
 * which waits until the game is free, resets the zoom and reaches Deal; the first hand goes to
 * Deal directly. `state` then runs from Shown through Choosing to Placing or Idle, and decides
 * which requests are heard. `dealing` holds the one routine in progress, whether zoom reset,
 * dealing in or fading out. The world is locked while a hand is opening or shown, so each way out
 * has to unlock it.
 */
#include "battle/cards/card_manager.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/spell_button.h"
#include "battle/camera/level_camera.h"
#include "battle/cards/reroll.h"
#include "battle/cards/upgrade_cards.h"
#include "battle/cards/wave_card_ui.h"
#include "battle/level/input_manager.h"
#include "battle/level/level_manager.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower_panel.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "progress/cards/card_picker.h"
#include "progress/cards/meta_card_manager.h"
#include "progress/tutorial/tutorial_manager.h"
#include "widgets/kit/pop.h"

namespace orsk {

namespace {

constexpr float DealSeconds = 0.5f;

void LockWorld(bool locked) {
    TowerUIController::LockTowerInteractions(locked);
    InputManager::SetInteractionLock(locked);
}

void CancelAiming() {
    if (AbilityManager::Instance()->GetActiveAbility()) {
        AbilityManager::Instance()->CancelAbility();
        SpellButtonControler::Instance()->ManuelCancelSpellCast();
    }
}

/// Fills the hand up to `size`. Returns why it could not, or nothing.
template <class Draw> std::optional<std::string> Fill(CardList& hand, int size, Draw draw) {
    // The draw reports that no card fits by throwing. Cards drawn before that stay in the hand, so
    // it may come back short.
    try {
        while (Count(hand) < size) {
            hand.emplace_back(draw());
        }
        return std::nullopt;
    } catch (const CardDrawError& error) {
        return error.what();
    }
}

CardList DrawTowers(const RuntimeCardPicker& pool, int size) {
    CardList hand;
    if (const auto failure = Fill(hand, size, [&] { return &pool.PickUniqueByType(CardType::CreateTower, hand); })) {
        Log::Warning("İlk kart seçimi hatası: {0}", *failure);
    }
    return hand;
}

CardList DrawRewards(const RuntimeCardPicker& pool, int size) {
    CardList hand;
    // The fallback is tried only when the first pass fell short, and adds to what that pass found.
    // If one of three slots was filled and the fallback finds one more, the warning reports one
    // missing.
    if (Fill(hand, size, [&] { return &pool.PickUnique(hand); }) &&
        Fill(hand, size, [&] { return &pool.PickRandomFallbackUnique(hand); })) {
        Log::Warning("[CardManager] Kart slotu doldurulamadı. {0} eksik kart var.", size - Count(hand));
    }
    return hand;
}

} // namespace

void CardManager::Created() {
    // Once the tutorial is done the pool is shared with MetaCardManager and has to be taken again
    // after each rebuild. Until then the level makes a pool of its own from debugCardDatabase.
    if (PlayerSave().tutorialInGameCompleted) {
        runtimePicker = MetaCardManager::Instance()->RuntimePicker;
        MetaCardManager::Instance()->OnPoolRebuilt.Add(*this, &CardManager::TakeMenuPool);
    } else {
        runtimePicker = std::make_shared<RuntimeCardPicker>(*debugCardDatabase);
    }
}

void CardManager::Started() {
    ResetCards();
    for (WaveCardUI* view : waveCardUIs) {
        view->OnCardSelected.Add(*this, &CardManager::HandleCardSelected);
    }
    // A tower card could not be placed without a free node, so the type leaves the pool.
    LevelModifier::Instance()->OnAllNodesOccupied.Add(*this,
                                                      [this] { runtimePicker->RemoveCardType(CardType::CreateTower); });

    if (PlayerSave().tutorialInGameCompleted ? WaveManager::Instance()->CurrentWaveIndex() == 0
                                             : Scenes::ActiveName() == "Level_1") {
        ActivateInnitCards();
    }
    // Comes after the opening hand, so that hand has no reroll button even if Deal has just shown
    // it.
    rerollButtonUI->object.SetActive(false);
}

void CardManager::Update() {
    // Placement ends in InstantiateTower, so its end is noticed here by asking every frame.
    if (state == State::Placing && !InstantiateTower::Instance()->IsPlacing()) {
        HideTowerPlacementOverlay();
    }
    if (!LevelManager::Instance()->IsGameEnded()) {
        DealOwedHand();
    } else if (state == State::Opening || state == State::Shown) {
        // A hand still opening or on the table when the game ends is put away, and the lock goes
        // with it. A choice already under way is left to finish.
        DeactivateCards();
        LockWorld(false);
        OnDefaultCardSelected();
    }
}

void CardManager::Disabled() {
    ResetCards();
    // The cards may be switched off with a hand open, and the lock must not outlast them.
    LockWorld(false);
}

void CardManager::TakeMenuPool() {
    runtimePicker = MetaCardManager::Instance()->RuntimePicker;
    ResetCards();
}

void CardManager::ResetCards() const {
    for (const WeightOption& option : runtimePicker->runtimeOptions) {
        option.card->ResetRuntimeData();
    }
    // A spell's card outside this pool may have been played too, and the spell outlives the level.
    InGameSpellUpgradeRewardSO::ResetEvery();
}

void CardManager::RegisterRerollButtonUI(RerollButtonUI& buttonUI) {
    rerollButtonUI = buttonUI;
    Log::Info("[CardManager] RerollButtonUI registered successfully.");
}

// ---- Dealing

void CardManager::ActivateInnitCards() {
    if (const TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && tutorial->currentStepIndex == TutorialSteps::FirstHand) {
        EventBus::Publish("Tutorial01");
        TutorialManager::LogTutorialStep(TutorialFunnel::FirstHand);
    }
    if (IsBusy()) {
        return;
    }
    RerollManager::Instance()->ResetSession();
    LockWorld(true);
    CancelAiming();
    Deal(Hand::First);
}

void CardManager::ActivateCards() {
    // A count and not a flag, so two requests made while a hand is open give two more hands, one
    // after the other.
    ++owedHands;
    DealOwedHand();
}

void CardManager::DealOwedHand() {
    // Whatever else has stopped the game (a revive, the pause button, the tutorial) has the screen until it resumes.
    if (owedHands > 0 && !IsBusy() && !dealing && Time::Scale() > 0 && !LevelManager::Instance()->IsGameEnded()) {
        --owedHands;
        RerollManager::Instance()->ResetSession();
        state = State::Opening;
        LockWorld(true);
        Run(dealing, DealAfterCameraReset());
    }
}

Routine CardManager::DealAfterCameraReset() {
    co_await BetterCameraController::Instance()->ResetZoomBeforeCardUI([] {});
    if (Time::Scale() == 0) {
        // What stopped the game meanwhile has the screen until it resumes, and the world too: the tutorial's spell
        // lesson waits for a throw on the ground, which a locked world would never let through.
        LockWorld(false);
        co_await Until([] { return Time::Scale() > 0; });
        LockWorld(true);
    }
    // The state has been Opening until now. If the game ends during the waits, Update stops this
    // routine through DeactivateCards and the hand is not dealt.
    Deal(Hand::LevelUp);
}

void CardManager::RequestReroll() {
    const PurchaseScope purchase;
    // A second tap must not pay to replace cards that have not been seen yet.
    if (state == State::Shown && !rerollLock && RerollManager::Instance()->TryReroll()) {
        rerollLock = AfterReal(DealSeconds, [] {});
        Deal(Hand::LevelUp);
    }
}

void CardManager::Deal(Hand hand) {
    state = State::Shown;
    OnCardsActivated();

    const int size = Count(waveCardUIs);
    const CardList cards = hand == Hand::First ? DrawTowers(*runtimePicker, size) : DrawRewards(*runtimePicker, size);
    // With nothing to offer, the choice is treated as made: the lock is lifted and the default
    // outcome follows, or the player would face an empty table.
    if (cards.empty()) {
        DeactivateCards();
        LockWorld(false);
        OnDefaultCardSelected();
        return;
    }
    for (int slot = 0; slot < size; ++slot) {
        // Each slot is emptied first, so a short hand leaves no card of the previous one behind.
        waveCardUIs[slot]->Deactivate();
        if (slot < Count(cards)) {
            waveCardUIs[slot]->SetupCardWithRewardOnly(*cards[slot]);
        }
    }
    heading->SetText(hand == Hand::First ? "Choose a Tower" : "Level Up!");
    rerollButtonUI->object.SetActive(PlayerSave().tutorialInGameCompleted && PlayerSave().tutorialMetaCompleted);
    // On a reroll the table is already up and does not fade in again.
    if (!table->IsActive()) {
        table->SetActive(true);
        FadeIn(*table);
    }
    // Takes over `dealing` even when Deal was called from the routine that held it, which is why
    // Deal comes last there.
    Run(dealing, AnimateCardsSequentially(Count(cards)));
}

Routine CardManager::AnimateCardsSequentially(int count) {
    for (int slot = 0; slot < count; ++slot) {
        waveCardUIs[slot]->DealIn();
        // With three views the gap is 0.125 seconds, so the cards start at 0, 0.125 and 0.25, all
        // within DealSeconds.
        co_await RealSeconds(DealSeconds / static_cast<float>(Count(waveCardUIs) + 1));
    }
}

// ---- Choosing

bool CardManager::BeginChoice(WaveModifierSO& card) {
    // Leaving Shown at once means that a second tap, on this card or another, is refused.
    if (state != State::Shown) {
        return false;
    }
    state = State::Choosing;
    SetRewardCard(card);
    return true;
}

void CardManager::SetRewardCard(WaveModifierSO& card) { selectedRewardCard = card; }

void CardManager::ApplyRewards() {
    if (selectedRewardCard) {
        selectedRewardCard->ExecuteAbility(object);
    }
}

void CardManager::HandleCardSelected() {
    EventBus::Publish("Tutorial03");
    TutorialManager::LogTutorialStep(TutorialFunnel::CardChosen);

    // Whether this was a tower card is read from InstantiateTower, so placement must have begun
    // before the selection is reported.
    const bool placing = InstantiateTower::Instance()->IsPlacing();
    state = placing ? State::Placing : State::Idle;
    towerPlacementOverlay->SetActive(placing);
    Run(dealing, AnimateCardsOut());
    // The world opens before the fade has finished, so a tower can be placed without waiting for
    // it.
    LockWorld(false);
    if (placing) {
        OnTowerCardSelected();
    } else {
        OnDefaultCardSelected();
    }
}

Routine CardManager::AnimateCardsOut() {
    constexpr float seconds = 0.1f;
    rerollButtonUI->object.SetActive(false);
    for (WaveCardUI* view : waveCardUIs) {
        if (view->rewardModifier == selectedRewardCard) {
            view->Rise(seconds);
        }
    }
    // A fade-in still running would pull against the fade-out.
    Tween::KillAll(table->object);
    co_await WidgetTween::Fade(*table, 0, seconds).RealTime();
    ClearTable();
}

void CardManager::HideTowerPlacementOverlay() {
    towerPlacementOverlay->SetActive(false);
    // In another state only the overlay goes, so a hand on the table keeps its state.
    if (state == State::Placing) {
        state = State::Idle;
    }
}

void CardManager::DeactivateCards() {
    // Stopped first, so that no card is dealt in after the table has been cleared.
    dealing.Stop();
    ClearTable();
    towerPlacementOverlay->SetActive(false);
    state = State::Idle;
}

void CardManager::ClearTable() {
    for (WaveCardUI* view : waveCardUIs) {
        view->Deactivate();
    }
    rerollButtonUI->object.SetActive(false);
    table->SetActive(false);
}

} // namespace orsk
