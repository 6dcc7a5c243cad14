#include "battle/castle/castle_gameplay_ui.h"

#include "battle/castle/castle_health.h"
#include "battle/enemies/health_bar.h"
#include "engine/tween/tween.h"
#include "widgets/kit.h"

namespace orsk {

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
    display.castleHealthComponent = health;
    display.hpBar = AddWidget<HealthBar>(canvas, "Bar", Theme::Get().Of(Tone::Confirm)).Sized(180, 34);
    display.castleHPText = AddLabel(canvas, "Health", {}, TextStyle::Small).CenteredAt(Anchor::Center, {6, 0});
    AddIcon(canvas, "Icon", "heart", 52).CenteredAt(Anchor::Left, {-4, 0});
    return display;
}

} // namespace orsk
