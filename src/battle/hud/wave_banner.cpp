/*
 * Announces a wave event with a ribbon, an emblem and a tone that depend on its kind.
 * ShowWaveBanner empties the slot, builds a new banner there and fills in the text. When the
 * message component is enabled it plays its whole life as one sequence, and the last step destroys
 * the banner.
 */
#include "battle/hud/wave_banner.h"

#include "battle/hud/gameplay_ui.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

struct BannerLook {
    Tone tone;
    const char* emblem;
};

BannerLook LookOf(WaveBanner kind) {
    switch (kind) {
    case WaveBanner::WaveCleared: return {Tone::Confirm, "star"};
    case WaveBanner::BossIncoming: return {Tone::Danger, "horned_skull"};
    case WaveBanner::NewWave: break;
    }
    return {Tone::Premium, "swords"};
}

} // namespace

void WaveMessageUI::SetMessage(std::string_view text) { messageText->SetText(text); }

void WaveMessageUI::Enabled() {
    Tween::KillAll(object);
    Tween::Sequence(object)
        .Then(Tween::Scale(object, endScale, enterDuration).From(startScale).Eased(enterEase))
        .With(WidgetTween::Fade(*rect, 1, enterDuration).From(0.f))
        .ThenWait(displayDuration)
        .Then(Tween::Scale(object, exitScale, exitDuration).Eased(exitEase))
        .With(WidgetTween::Fade(*rect, 0, exitDuration))
        .ThenCall([this] { object.Destroy(); });
}

void ShowWaveBanner(WaveBanner kind, std::string_view text) {
    const Wiring wiring;
    const BannerLook look = LookOf(kind);
    Widget& slot = *GameplayUI::Instance()->bannerSlot;
    // Two banners in one place cannot be read, so the newer takes over.
    slot.object.DestroyChildren();

    Group& banner = AddGroup(slot, "WaveBanner");
    AddHalo(banner, Lit(Theme::Get().Of(look.tone), 0.4f).WithAlpha(0.7f))
        .Sized(520, 320)
        .CenteredAt(Anchor::Top, {0, 20});
    AddIcon(banner, "Emblem", look.emblem, 124).CenteredAt(Anchor::Top, {0, 40});
    WaveMessageUI& message = banner.object.Add<WaveMessageUI>();
    // Enabled fades this widget, so it has to be set before Enabled runs.
    message.rect = banner;
    message.messageText = AddRibbon(banner, "Ribbon", {}, look.tone).label;
    message.SetMessage(text);
}

} // namespace orsk
