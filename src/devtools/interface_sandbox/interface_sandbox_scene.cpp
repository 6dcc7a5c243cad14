/*
 * Builds the sandbox scene: a lawn with a sliding model, and a canvas stage on which each Add
 * function sets up one group of prototypes. Such a function creates the widgets, adds the
 * component that drives them, fills in the component's references and, in most cases, offers its
 * actions as entries on the bench. The pause menu and the heads-up buttons work on the same menu
 * objects and both set the global time scale, so opening the menu also holds the motions that run
 * in game time.
 */
#include "devtools/interface_sandbox/interface_sandbox_scene.h"

#include "devtools/bench/bench.h"
#include "devtools/bench/lawn.h"
#include "devtools/interface_sandbox/animated_counters.h"
#include "devtools/interface_sandbox/card_reveal.h"
#include "devtools/interface_sandbox/menu_prototypes.h"
#include "devtools/interface_sandbox/motion_tests.h"
#include "engine/draw/sprite.h"
#include "engine/models/model_view.h"

namespace orsk::dev {
namespace {

// Each counter is a component on its own IconValue, fed with that widget's label and the sprite of
// its icon. The health counter needs more: a heart and a skull to choose between, and a panel with
// a text for zero health.
void AddCounters(Bench& bench, Object& stage) {
    Group& row = AddRow(stage, "Counters").At(Anchor::TopLeft, {24, -100});
    IconValue& purse = AddCounter(row, "Coins", "gold");
    auto& coins = purse.object.Add<UICoinManager>();
    coins.text = purse.label;
    coins.icon.sprite = purse.icon.GetSprite();

    IconValue& tally = AddCounter(row, "Score", "star");
    auto& score = tally.object.Add<UIScoreManager>();
    score.text = tally.label;
    score.icon.sprite = tally.icon.GetSprite();

    IconValue& lives = AddCounter(row, "Lives", "heart");
    auto& health = lives.object.Add<UIHealthManager>();
    health.healthText = lives.label;
    health.heart.sprite = lives.icon.GetSprite();
    // Both icons get a UIBounce, which starts when it is enabled and goes back to the resting
    // scale when disabled, so an icon can be switched on and off without keeping a half-swollen
    // size.
    health.healthIcon = lives.icon.object.Add<UIBounce>().object;
    health.skullIcon = AddIcon(lives, "Skull", "skull").At(Anchor::Left).object.Add<UIBounce>().object;
    health.zeroHealthPanel = AddPill(row, "Fallen").object;
    health.zeroHealthText = AddLabel(*health.zeroHealthPanel, "FallenText", "The castle has fallen").object;

    bench.Section("Counters");
    // The variable is itself a reference, so the capture refers to the component on the object and
    // not to a local that ends with this function.
    bench.Offer("Count Coins", coins, [&coins] { coins.AddCoinsAnimated(10); });
    bench.Offer("Coins At Once", coins, [&coins] { coins.AddCoinsInstant(10); });
    bench.Offer("Count Score", score, [&score] { score.AddScoreAnimated(250); });
    bench.Offer("Lose Life", health, &UIHealthManager::OnDamageButtonClicked);
}

void AddTextMotions(Bench& bench, Object& stage) {
    Box& panel = AddPanel(stage, "Motions").At(Anchor::BottomLeft, {24, 24}).Row(Theme::Get().largeGap);
    // The label starts without text because the component's Created writes the current value into
    // it. The fixed width gives the number room to grow.
    auto& gold = AddLabel(panel, "Gold", {}, TextStyle::Heading).Width(120).object.Add<TestGoldCoinAnimation>();
    auto& punch = AddLabel(panel, "Punched", "Punch", TextStyle::Heading).object.Add<TestPunchAnimation>();
    auto& pulse = AddIcon(panel, "Pulsing", "diamond", 80).object.Add<TestPulseAnimation>();
    auto& bar = panel.object.Add<TestHealthBar>();
    bar.healthBarFill = AddImage(panel, "Health", "ribbon").Sized(300, 60).SetFit(SpriteFit::Stretch).SetGrey(true);
    // Zero damage leaves the health at 1 but runs the painting code, so the bar starts full and
    // green instead of waiting for the first hit.
    bar.TakeDamage(0);
    // This text goes on the stage and not in the panel's row, since it moves by its own offset: it
    // sinks from a height of 200 to 100 as it fades. It hides itself on creation, so nothing shows
    // until it is asked for.
    auto& wave = AddLabel(stage, "LastWaveText", "LAST WAVE", TextStyle::Title)
                     .At(Anchor::Center, {0, 200})
                     .object.Add<TestLastWaveIndicator>();

    bench.Section("Motions");
    bench.Offer("Count Gold", gold, &TestGoldCoinAnimation::AnimateTo);
    bench.Offer("Punch", punch, &TestPunchAnimation::AnimateText);
    bench.Offer("Pulse", pulse, &TestPulseAnimation::TogglePulse);
    bench.Offer("Last Wave", wave, &TestLastWaveIndicator::ShowLastWave);
    bench.Offer("Hurt Bar", bar, &TestHealthBar::DealDamage);
    // Negative damage heals, and the clamp makes one press enough from any level: 0.3 + 1 is cut
    // to 1.
    bench.Offer("Heal Bar", bar, [&bar] { bar.TakeDamage(-1); });
}

// The slots lie on top of each other until the fan opens. Their order in the list decides how far
// they go: with the default step of 100 the sword stays at 0 and the potion, at index 3, rises to
// 300.
void AddSlots(Bench& bench, Object& stage) {
    Group& stack = AddGroup(stage, "Slots").At(Anchor::BottomRight, {-24, 24}).Sized(90);
    auto& fan = stack.object.Add<TestPowerUpSlotAnimation>();
    for (const char* icon : {"sword", "bow", "bomb", "potion"}) {
        fan.slots.emplace_back(AddIcon(stack, "Slot", icon, 90).At(Anchor::Center));
    }
    bench.Offer("Fan Slots", fan, &TestPowerUpSlotAnimation::AnimateOpen);
}

void AddUnfoldingPanel(Object& stage) {
    Box& panel = AddInset(stage, "Folder").At(Anchor::TopLeft, {24, -260}).Sized(110, 110);
    auto& animator = panel.object.Add<MenuPanelAnimator>();
    animator.targetPanel = panel;
    animator.mainImage = AddIcon(panel, "Unfold", "bag", 90).At(Anchor::Top, {0, -10});
    // The entries start at -110, the lower edge of the folded panel, and follow at -170 and -230.
    // They therefore fall within the 300 that MenuPanelAnimator unfolds to by default; more
    // entries would need a larger targetHeight.
    for (float y = -110; const char* icon : {"key", "scroll", "book"}) {
        animator.elements.emplace_back(AddIcon(panel, "Entry", icon).At(Anchor::Top, {0, y}).object);
        y -= 60;
    }
}

/// A button that holds two icons, of which its owner shows one.
ToneButton& AddSwitch(Object& parent, std::string name, Ref<Object>& on, Picture onIcon, Ref<Object>& off,
                      Picture offIcon) {
    // Both icons share one spot in the button and the second starts inactive, so the owner's flag
    // has to start in the state that the first icon stands for. The references are filled in here
    // for the owner to swap later.
    ToneButton& button = AddIconButton(parent, std::move(name), {});
    on = AddIcon(button, "On", onIcon).At(Anchor::Center).object;
    off = AddIcon(button, "Off", offIcon).At(Anchor::Center).Inactive().object;
    return button;
}

// Builds one question inside the manager's confirmation backdrop, which must therefore exist
// already. The answer "Yes" takes a plain function pointer, so the confirming method has to be
// static, while "No" is bound to the manager and leads back to the menu.
Object& AddQuestion(MenuManager& manager, const std::string& verb, void (*confirm)()) {
    Box& panel = AddPanel(*manager.confirmationBasePanel, verb + "Question");
    AddLabel(panel, "Question", verb + "?", TextStyle::Heading);
    Group& answers = AddRow(panel);
    AddButton(answers, "Confirm" + verb, "Yes", Tone::Danger).Does(confirm);
    AddButton(answers, "Cancel" + verb, "No", Tone::Neutral).Does(manager, &MenuManager::CancelConfirmation);
    return panel;
}

MenuManager& AddPauseMenu(Object& stage) {
    auto& manager = stage.Add<MenuManager>();
    // The backdrop and the panel start inactive, and ToggleMenu reads the panel's own state, so
    // the first toggle opens the menu.
    manager.menu = AddBackdrop(stage, "Menu").Inactive().object;
    Box& panel = AddPanel(stage, "MenuPanel").Width(520).StretchChildren().Inactive();
    manager.menuPanel = panel.object;

    Group& switches = AddRow(panel, "Switches");
    AddSwitch(switches, "Sound", manager.soundOnIcon, "sound", manager.soundOffIcon, "sound_off")
        .Does(manager, &MenuManager::ToggleSound);
    AddSwitch(switches, "Music", manager.musicOnIcon, "music", manager.musicOffIcon, "music_off")
        .Does(manager, &MenuManager::ToggleMusic);
    AddButton(panel, "Continue", "Continue", Tone::Confirm).Does(manager, &MenuManager::OnContinueButtonClicked);
    AddButton(panel, "Restart", "Restart").Does(manager, &MenuManager::RequestRestart);
    AddButton(panel, "Quit", "Quit", Tone::Danger).Does(manager, &MenuManager::RequestQuit);
    AddCloseButton(panel).Does(manager, &MenuManager::OnCloseButtonClicked);

    // This has to be set before the two calls below, which put their panels inside it. It is built
    // active, and MenuManager::Started hides it together with both questions.
    manager.confirmationBasePanel = AddBackdrop(stage, "Confirmation").object;
    manager.confirmRestartPanel = AddQuestion(manager, "Restart", MenuManager::ConfirmRestart);
    manager.confirmQuitPanel = AddQuestion(manager, "Quit", MenuManager::ConfirmQuit);
    return manager;
}

void AddMenus(Bench& bench, Object& stage) {
    Group& row = AddRow(stage, "HeadsUp").At(Anchor::TopRight, {-24, -24});
    MenuManager& manager = AddPauseMenu(stage);
    // The heads-up buttons receive the same backdrop and panel as the manager, so AddPauseMenu has
    // to run first. Either component can open or close the menu, which is why both look at the
    // panel and keep no flag of their own for it.
    auto& controls = row.object.Add<MenuObjectsConrols>();
    controls.menu = manager.menu;
    controls.menuPanel = manager.menuPanel;
    AddSwitch(row, "PausePlay", controls.pauseIcon, "pause", controls.playIcon, "play")
        .Does(controls, &MenuObjectsConrols::OnImageClicked_PausePlay);
    AddIconButton(row, "Speed", "speed").Does(controls, &MenuObjectsConrols::OnImageClicked_ToggleGameSpeed);
    AddIconButton(row, "OpenMenu", "settings").Does(controls, &MenuObjectsConrols::OnImageClicked_ToggleMenu);

    bench.Section("Screens");
    bench.Offer("Toggle Menu", manager, &MenuManager::ToggleMenu);
}

void AddHand(Bench& bench, Object& stage) {
    auto& hand = stage.Add<QuelmCardManager>();
    hand.panel = AddBox(stage, "HandBackdrop", {.top = Color::Black}).Bleed();
    hand.cardsParent = AddRow(stage, "Hand").Gap(Theme::Get().largeGap).object;
    for (const char* icon : {"sword", "shield", "potion"}) {
        // The cards share one handler without an argument: it asks the interface which widget is
        // selected to learn which card was pressed. Adding an icon to the list is enough to add a
        // card.
        AddMenuButton(*hand.cardsParent, Format("Card_{0}", icon), icon, icon)
            .Sized(300, 420)
            .Does(hand, &QuelmCardManager::ClickToScaleCard);
    }
    bench.Offer("Show Cards", hand, &QuelmCardManager::ShowCards);
}

} // namespace

void BuildInterfaceSandbox() {
    BuildLawn(10);
    // It shows the speed of the game.
    AddModel(NewObject("Slider"), "sheep").object.Add<UI_DenemeObjects>();

    Group& stage = AddGroup(NewCanvas("Sandbox"), "Stage").Cover({0, 0, Bench::Width, 0});
    Bench bench("Interface sandbox");
    AddCounters(bench, stage);
    AddTextMotions(bench, stage);
    AddSlots(bench, stage);
    AddUnfoldingPanel(stage);
    AddMenus(bench, stage);
    AddHand(bench, stage);
}

} // namespace orsk::dev
