/*
 * Builds the tutorial's pop-up in two layouts under one root, a modal speech box and a banner, and
 * shows at most one of them at a time. `ShowMessage` stores the tap's action, switches the root on
 * and picks the layout. A tap on the modal box goes through `HandleClick` to that action, which
 * has to call `Hide` or show the next message itself.
 */
#include "progress/tutorial/tutorial_popup.h"

#include "engine/text/strings.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// Replaces the component's own default of 0.05, so that 100 characters take about 2 seconds.
constexpr float TypingDelay = 0.02f;

// The button covers the root and holds the backdrop, the picture and the text, so switching this
// one object off also takes the dimming away.
void AddSpeechBox(Group& root, TutorialPopupUI& popup) {
    const Theme& theme = Theme::Get();
    Button& everywhere = AddTapArea(root, "TutorialContinue").Cover();
    everywhere.showsState = false;
    everywhere.clickSound = theme.clickSound;
    everywhere.Does(popup, &TutorialPopupUI::HandleClick);
    AddBackdrop(everywhere).SetOpacity(0.6f);

    Group& row = AddRow(everywhere).At(Anchor::Bottom, {0, 3 * theme.margin}).Align(Anchor::Bottom);
    AddImage(row, "Guide", "figure_freya").Sized(480);
    Box& sheet = AddPanel(row, "Speech").Width(1000);
    Label& message =
        AddParagraph(AddParchment(sheet, "Sheet").FillWidth().AtLeast(0, 180), "TutorialText", "", TextStyle::Ink)
            .FontSize(44);
    Breathe(AddLabel(sheet, "Hint", "Tap to continue", TextStyle::Muted));

    TypewriterEffect& typewriter = message.object.Add<TypewriterEffect>();
    typewriter.textComponent = message;
    typewriter.characterDelay = TypingDelay;
    popup.typewriterEffect = typewriter;
    popup.continueButton = everywhere;
    popup.normalLayoutObject = everywhere.object;
}

void AddBanner(Group& root, TutorialPopupUI& popup) {
    const Theme& theme = Theme::Get();
    Box& banner = AddParchment(root, "TutorialBanner")
                      .Row(theme.gap)
                      .Padding(theme.smallGap)
                      .At(Anchor::Bottom, {0, theme.smallGap})
                      .PassingTaps();
    AddIcon(banner, "Guide", "portrait_freya", 100);
    popup.alternativeMessageText = AddLabel(banner, "TutorialText", "", TextStyle::Ink).FontSize(44);
    AddGroup(banner, "Margin").Width(theme.gap);
    popup.alternativeLayoutObject = banner.object;
}

} // namespace

// The whole text is laid out from the start, so that words do not jump to the next line as they are typed.
Routine TypewriterEffect::Type(std::string message) {
    textComponent->SetText(message);
    // The first pass runs before any wait, so the full text set above is cut to one character
    // before the routine first yields.
    for (int shown = 1; shown <= TextLength(message); ++shown) {
        textComponent->paint.visibleCharacters = shown;
        co_await RealSeconds(characterDelay);
    }
}

void TutorialPopupUI::ShowMessage(const std::string& text, std::function<void()> onClicked, bool useAlternative) {
    OnClicked = std::move(onClicked);
    root->SetActive(true);
    normalLayoutObject->SetActive(!useAlternative);
    // A banner without text leaves both layouts off, yet the root is active and `IsShown` is true.
    alternativeLayoutObject->SetActive(useAlternative && !text.empty());
    if (useAlternative) {
        // The bar's height is read at each showing. With a bar 120 high and a gap of 10, the
        // banner stands at 130.
        if (bannerFloor) {
            const float gap = Theme::Get().smallGap;
            alternativeLayoutObject->Get<Box>()->At(Anchor::Bottom, {0, bannerFloor->Size().y + gap});
        }
        alternativeMessageText->SetText(text);
        Bump(*alternativeLayoutObject->Get<Widget>());
    } else {
        typewriterEffect->Play(text);
    }
}

void TutorialPopupUI::KeepBannerAbove(Widget& bar) { bannerFloor = bar; }

void TutorialPopupUI::Hide() {
    root->SetActive(false);
    // The action is dropped before the event is raised, so a handler that shows a new message
    // keeps the action it passes.
    ClearListeners();
    OnPopupHidden();
}

void TutorialPopupUI::SetInteractable(bool state) { continueButton->SetInteractable(state); }

void TutorialPopupUI::HandleClick() {
    // A copy, because the action replaces itself.
    if (const std::function<void()> action = OnClicked) {
        action();
    }
}

TutorialPopupUI& BuildTutorialPopup() {
    const Wiring wiring;
    Canvas& canvas = NewCanvas("Tutorial", Order::Tutorial + 1);
    // The component sits on the canvas and not on the root, so hiding the root does not switch the
    // component off.
    TutorialPopupUI& popup = canvas.object.Add<TutorialPopupUI>();
    Group& root = AddGroup(canvas, "TutorialPopup").Cover().Inactive();
    popup.root = root.object;
    AddSpeechBox(root, popup);
    AddBanner(root, popup);
    return popup;
}

} // namespace orsk
