/*
 * Builds the opening of a present from images and tweens, on a screen that AddPresentView sets up
 * hidden. Open fills the stage, queues the landing, the rattles and the burst as one sequence tied
 * to the picture, and waits for it. Burst runs from inside that sequence and adds the rays,
 * twinkles, flash and caption. Hide empties the stage, which also ends the sequence. The twinkles
 * and waves at the end work under any parent and destroy themselves when done.
 */
#include "widgets/rewards/present.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"
#include "widgets/motion/idle_motion.h"

namespace orsk {
namespace {

constexpr float PictureSize = 440;
constexpr int Rattles = 3;
constexpr float LandingSeconds = 0.35f;
constexpr float RattleSeconds = 0.26f;
constexpr float AdmiringSeconds = 1.1f;
constexpr int Twinkles = 26;
constexpr float WaveSeconds = 0.5f;

} // namespace

// The present is taken by value because the routine outlives the call that starts it.
Routine PresentView::Open(Present present) {
    screen->SetActive(true);
    FadeIn(*screen);
    stage->object.DestroyChildren();
    Image& glow = AddImage(*stage, "Glow", "glow").Sized(PictureSize * 2.4f).Colored(present.glow);
    Image& picture = AddImage(*stage, "Picture", present.closed).Sized(PictureSize);

    Audio::Play("Whoosh");
    const Tween show = Tween::Sequence(picture.object).RealTime();
    show.Then(Tween::Scale(picture, 0.85f, LandingSeconds).From(0.f).Eased(Ease::OutBack));
    show.With(Tween::Scale(glow, 0.3f, LandingSeconds).From(0.f));
    for (int rattle = 1; rattle <= Rattles; ++rattle) {
        // Tension rises through 1/3, 2/3 and 1. The pitch goes through about 0.97, 1.13 and 1.3,
        // the swing through about 4.7, 9.3 and 14 degrees, and the picture grows to 0.9, 0.95 and
        // 1.
        const float tension = float(rattle) / Rattles;
        show.ThenCall([tension] { Sound("Tick").Pitch(0.8f + tension / 2).Play(); });
        show.Then(Tween::PunchRotation(picture, {0, 0, 14 * tension}, RattleSeconds, 16));
        show.With(Tween::Scale(picture, Lerp(0.85f, 1, tension), RattleSeconds));
        show.With(Tween::Scale(glow, Lerp(0.3f, 1, tension), RattleSeconds));
    }
    // Squashed wide and low for a tenth of a second, so that the opening springs up out of it.
    show.Then(Tween::Scale(picture, Vec3{1.15f, 0.75f, 1}, 0.1f));
    // The picture can be held by reference, since the sequence is tied to its object and ends with
    // it.
    show.ThenCall([this, present, &picture] { Burst(present, picture); });
    // The spring's 0.45 seconds count towards the admiring time, which leaves a wait of 0.65.
    show.Then(Tween::Scale(picture, 1.2f, 0.45f).Eased(Ease::OutBack, 4)).ThenWait(AdmiringSeconds - 0.45f);
    // The handle turns false when the sequence is over, and a tap on the backdrop hides the
    // screen; either ends the wait. After a tap, Hide runs a second time on a stage that is
    // already empty.
    co_await Until([this, show] { return !show || !IsShown(); });
    Hide();
}

void PresentView::Burst(const Present& present, Image& picture) {
    Audio::Play("ChestOpen");
    picture.SetSprite(present.opened);
    Image& rays = AddTurningRays(*stage, PictureSize * 4, present.glow);
    // A new child is drawn over the older ones, so the rays are moved to the front of the order to
    // lie behind the glow and the picture.
    rays.object.SetAsFirstSibling();
    Tween::Scale(rays, 1, 0.4f).From(0.f).Eased(Ease::OutCubic).RealTime();
    ScatterTwinkles(*stage, PictureSize * 1.5f, Lit(present.glow, 0.5f));

    Image& flash = AddImage(*stage, "Flash", "glow").Sized(PictureSize * 4).CenteredAt(Anchor::Center);
    WidgetTween::Fade(flash, 0, 0.35f).RealTime();
    PopIn(AddLabel(*stage, "Caption", present.caption, TextStyle::Title)
              .CenteredAt(Anchor::Center, {0, -PictureSize * 0.8f}));
}

void PresentView::Hide() {
    // The show dies with its picture.
    stage->object.DestroyChildren();
    screen->SetActive(false);
}

bool PresentView::IsShown() const { return screen->IsActive(); }

PresentView& AddPresentView(Object& canvas) {
    Group& screen = AddGroup(canvas, "Present").Cover().Inactive();
    PresentView& view = screen.object.Add<PresentView>();
    AddBackdrop(screen);
    // This second backdrop takes the taps. The stage is added after it and lies on top, so it has
    // to let taps through for one on the present to count as a skip.
    AddBackdrop(screen, "Skip").Pointer().OnClick.Add(view, &PresentView::Hide);
    view.screen = screen;
    view.stage = AddGroup(screen, "Stage").Sized(PictureSize).PassingTaps();
    return view;
}

Image& AddTurningRays(Object& parent, float size, Color color) {
    Image& rays = AddImage(parent, "Rays", "rays").Sized(size).CenteredAt(Anchor::Center).Colored(color);
    rays.object.Add<RotateImage>().rotationDuration = 30;
    return rays;
}

void ScatterTwinkles(Object& parent, float reach, Color color) {
    RandomStream& random = CosmeticRandom();
    for (int i = 0; i < Twinkles; ++i) {
        // Each twinkle gets its own slice of the circle, about 14 degrees, and a random place
        // within it. The ring has no large gaps and still looks uneven.
        const float angle = (float(i) + random.Value()) * 2 * Pi / Twinkles;
        const Vec2 end = Vec2{std::cos(angle), std::sin(angle)} * (reach * random.Range(0.5f, 1.f));
        const float seconds = random.Range(0.7f, 1.2f);
        Image& twinkle = AddImage(parent, "Twinkle", "twinkle").CenteredAt(Anchor::Center);
        twinkle.Sized(reach * random.Range(0.08f, 0.18f)).Colored(i % 2 == 0 ? color : Color::White);
        Tween::Sequence(twinkle.object)
            .RealTime()
            .Then(WidgetTween::Slide(twinkle, end, seconds).Eased(Ease::OutCubic))
            .With(Tween::Scale(twinkle, 0, seconds).Eased(Ease::InCubic))
            .ThenCall([&twinkle] { twinkle.object.Destroy(); });
    }
}

void Sparkle(Object& parent, float reach, Color color) {
    for (const char* sprite : {"glow", "ring"}) {
        // Twice the reach makes the wave's half width equal to the reach once its scale is 1,
        // which is as far as the twinkles can fly.
        Image& wave = AddIcon(parent, "Wave", sprite, reach * 2).CenteredAt(Anchor::Center).Colored(color);
        Tween::Sequence(wave.object)
            .RealTime()
            .Then(Tween::Scale(wave, 1, WaveSeconds).From(0.2f).Eased(Ease::OutCubic))
            .With(WidgetTween::Fade(wave, 0, WaveSeconds))
            .ThenCall([&wave] { wave.object.Destroy(); });
    }
    ScatterTwinkles(parent, reach, color);
}

} // namespace orsk
