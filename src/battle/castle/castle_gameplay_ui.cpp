#include "battle/castle/castle_gameplay_ui.h"

#include "battle/castle/castle_health.h"
#include "battle/enemies/health_bar.h"
#include "engine/tween/tween.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

/// Slides a pinned widget down from under the HUD's top row, which a wide window brings close to a castle's roof.
class BelowTopRow final : public Component {
    static constexpr float TopRow = 165;
    /// So that it still leaves the window with its castle when the player zooms in elsewhere.
    static constexpr float LongestSlide = 130;

    void LateUpdate() override {
        const float fromTop = Canvas::WindowSize().y - Canvas::FromWorld(object.Parent()->Position()).y;
        if (const float wanted = Clamp(TopRow - fromTop, 0, LongestSlide); wanted != slide) {
            slide = wanted;
            Get<Widget>()->SetOffset({0, -slide});
        }
    }

    float slide = 0;
};

} // namespace

void CastleGameplayUI::FullHP() {
    isFullHPActive = true;
    WriteText();
    const float share = shownHealth / castleHealthComponent->MaxHealth;
    Tween::Between(*this, hpBar->Value(), share, 0.3f, [this](float shown) { hpBar->Reset(shown); }).RealTime();
    AfterReal(0.4f, [this] {
        isFullHPActive = false;
        Log::Trace("[ReviveTest] FullHP işlemi tamamlandı, hasar alımı yeniden aktif.");
    });
}

// It watches the number itself, as repairs and cards change that without an event.
void CastleGameplayUI::Update() {
    if (!isFullHPActive && shownHealth != castleHealthComponent->CurrentHealth) {
        Refresh();
    }
}

void CastleGameplayUI::Refresh() {
    WriteText();
    hpBar->SetValue(shownHealth / castleHealthComponent->MaxHealth);
}

void CastleGameplayUI::WriteText() {
    shownHealth = castleHealthComponent->CurrentHealth;
    castleHPText->SetText(ToText(shownHealth));
}

CastleGameplayUI& AddCastleGameplayUI(CastleHealthComponent& health) {
    auto& display = health.object.Add<CastleGameplayUI>();
    PinnedCanvas& canvas = AddPinnedCanvas(health.object, "CastleHealth", {0, 15, 0}, PinnedCanvas::DefaultOrder + 1);
    Group& meter = AddGroup(canvas, "Meter");
    meter.object.Add<BelowTopRow>();
    display.castleHealthComponent = health;
    display.hpBar = AddWidget<HealthBar>(meter, "Bar", Theme::Get().Of(Tone::Confirm)).Sized(180, 34);
    display.castleHPText = AddLabel(meter, "Health", {}, TextStyle::Small).CenteredAt(Anchor::Center, {6, 0});
    AddIcon(meter, "Icon", "heart", 52).CenteredAt(Anchor::Left, {-4, 0});
    return display;
}

} // namespace orsk
