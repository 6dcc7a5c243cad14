/*
 * Builds the night sky, the logo and the progress bar that cover the menu during start-up, and
 * lets the bootstrapper drive them. BuildLoadingScreen puts the controller on the canvas but gives
 * it the panel inside to show and hide, so the controller stays active and IsLoading can still be
 * asked once the screen is gone.
 */
#include "menu/startup/loading_screen.h"

#include "widgets/kit.h"
#include "widgets/motion/idle_motion.h"
#include "widgets/motion/shine.h"

namespace orsk {
namespace {

void AddNight(Object& parent) {
    constexpr int StarCount = 40;
    Box& sky = AddBox(parent, "Sky", {.top = Theme::Get().backdrop, .bottom = Theme::Get().Of(Tone::Neutral)}).Bleed();
    AddImage(sky, "Aurora", "aurora").SetFit(SpriteFit::Stretch).Between({0, 0.42f}, {1, 1});
    auto& twinkling = sky.object.Add<FireflyAnimator>();
    twinkling.moveRadius = 8;
    twinkling.fadeDuration = 0.7f;
    // Star 1 lands at x 0.755 and y 0.5 + 0.48 * 0.570 = 0.774, and star 2 at x 0.510 and y 0.634.
    // The height stays between 0.5 and 0.98, clear of most of the ridges. The sizes go round 19,
    // 26, 33 and 12.
    for (int i = 1; i <= StarCount; ++i) {
        // Steps of irrational length spread the stars evenly, yet in no pattern.
        const Vec2 place{Repeat(float(i) * 0.7549f, 1), 0.5f + 0.48f * Repeat(float(i * i) * 0.5698f, 1)};
        twinkling.fireflies.emplace_back(AddIcon(sky, "Star", "twinkle", float(12 + i % 4 * 7)).CenteredAt(place));
    }
    // Reaches up to 0.52 while the aurora starts at 0.42, so the two overlap and leave no bare
    // band between them.
    AddImage(sky, "Ridges", "night_ridges").SetFit(SpriteFit::Stretch).Between({0, 0}, {1, 0.52f}, -4);
}

void AddLogo(Object& parent) {
    const Theme& theme = Theme::Get();
    Group& logo = AddColumn(parent, "Logo").Gap(0).CenteredAt(Anchor::Center, {0, 130});
    AddShine(AddIcon(logo, "Emblem", "logo", 400));
    AddLabel(logo, "Name", "ORSKALDIA", TextStyle::Heading).FontSize(150);
    AddLabel(logo, "Motto", "HOLD THE HALL", TextStyle::Strong).Colored(theme.parchment);
}

} // namespace

void LoadingScreenController::ShowLoading() const {
    loadingPanel->SetActive(true);
    // Starts the bar from empty, so nothing from an earlier showing is left on it.
    SetProgress(0, "Loading...");
}

void LoadingScreenController::SetProgress(float progress, std::string_view text) const {
    progressBar->SetValue(progress);
    SetLoadingText(text);
}

void LoadingScreenController::SetLoadingText(std::string_view text) const { loadingText->SetText(text); }

LoadingScreenController& BuildLoadingScreen() {
    Canvas& canvas = NewCanvas("Loading", Order::Loading);
    auto& screen = canvas.object.Add<LoadingScreenController>();
    Group& panel = AddGroup(canvas, "LoadingScreen").Cover();
    AddNight(panel);
    AddLogo(panel);

    Group& foot = AddColumn(panel, "Foot").Width(900).At(Anchor::Bottom, {0, 70});
    screen.loadingText = AddLabel(foot, "LoadingText");
    screen.progressBar = AddProgressBar(foot, "LoadingBar", Tone::Action);
    screen.loadingPanel = panel.object;
    return screen;
}

} // namespace orsk
