/*
 * Draws a round cast button and switches it between ready, armed and cooling down. `shownSeconds`
 * decides: at 0 or more the button is cooling down, at -1 it is not. Nothing here counts time, so
 * the owner calls `ShowCooldown` as the time runs and `ShowReady` at the end.
 */
#include "battle/abilities/ability_button.h"

#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

constexpr float Side = 168;
constexpr Color ArmedColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color CooldownColor{1, 0, 0, 1};
// These multiply the colours above, so that the icon shows through.
constexpr Color ArmedVeil{1, 1, 1, 0.22f};
// Multiplied with the cooldown's red of 1, this gives a dark red of 0.3 at alpha 0.72.
constexpr Color CooldownVeil{0.3f, 0.3f, 0.3f, 0.72f};

/// A red cross, which says that a second press cancels.
class CancelBadge final : public Fluent<CancelBadge> {
    void Draw(DrawList& list) const override {
        PaintSlab(list, DrawnRect(), Theme::Get().Of(Tone::Danger), DrawnRect().Height(), 4);
        PaintSign(list, Sign::Cross, DrawnRect().Center() + Vec2{0, 2}, DrawnRect().Height() * 0.34f);
    }
};

} // namespace

AbilityButton::AbilityButton()
    : selectedCircle(AddImage(object, "SelectedCircle", "rays").Colored(ArmedColor).Cover(-Side * 0.36f).Inactive()),
      icon(AddImage(object, "Icon").Cover()),
      cooldownFill(AddImage(object, "CooldownFill", "disc").FillingFrom(FillFrom::Anticlockwise).Cover(Side * 0.11f)),
      cooldownText(AddLabel(object, "CooldownText", {}, TextStyle::Title).Cover().Inactive()),
      closeIcon(AddWidget<CancelBadge>(object, "CloseIcon").Sized(64).At(Anchor::TopRight, {6, 6}).Inactive()) {
    Sized(Side);
    clickSound = Theme::Get().clickSound;
    cooldownFill.SetFillAmount(0);
}

void AbilityButton::ShowArmed(bool armed) {
    selectedCircle.SetActive(armed);
    closeIcon.SetActive(armed);
    // During a cooldown the fill belongs to `ShowCooldown`, so only the glow and the badge change.
    if (!IsCoolingDown()) {
        cooldownFill.SetFillAmount(armed ? 1 : 0).SetColor(armed ? ArmedColor : Color::White);
        cooldownFill.paint.tint = ArmedVeil;
    }
}

void AbilityButton::ShowCooldown(float share, int seconds) {
    SetInteractable(false);
    cooldownFill.SetFillAmount(share).SetColor(CooldownColor);
    cooldownFill.paint.tint = CooldownVeil;
    // Calls within the same second leave the text alone. The first call of a cooldown gets
    // through, as -1 differs from a count of 0 or more.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        cooldownText.SetText(ToText(seconds)).SetActive(true);
    }
}

void AbilityButton::ShowReady() {
    // Must come before `ShowArmed(false)`, which leaves the veil as it is for as long as
    // `IsCoolingDown()` holds.
    shownSeconds = -1;
    SetInteractable(true);
    cooldownText.SetActive(false);
    ShowArmed(false);
    Bump(*this);
}

void AbilityButton::Draw(DrawList& list) const {
    // The veil already says that it is cooling down, and the seconds must stay bright.
    if (!IsCoolingDown()) {
        ShowState(list);
    }
    PaintOutline(list, Inset(DrawnRect(), 4), Side);
}

} // namespace orsk
