/*
 * Puts motion and effect components on show, some on widgets in a grid of captioned plates and
 * some on models in the world behind the canvas. AddExhibit makes a plate and returns its stage;
 * the caller puts a widget there and adds the component to that widget's object. AddEntrances,
 * AddIdlers and AddSurfaces fill the same grid in turn, so their order is the order of the plates.
 * AddModels works apart from the grid, with a camera and props of its own.
 */
#include "devtools/gallery/motion_gallery.h"

#include "engine/models/model_view.h"
#include "engine/render/camera.h"
#include "widgets/aids/screen_aids.h"
#include "widgets/kit.h"
#include "widgets/motion/backgrounds.h"
#include "widgets/motion/entrances.h"
#include "widgets/motion/glow.h"
#include "widgets/motion/idle_motion.h"
#include "widgets/motion/shine.h"

namespace orsk::dev {
namespace {

constexpr float IconSize = 130;

/// Returns the stage over the caption.
Box& AddExhibit(Object& grid, const std::string& caption) {
    Box& plate = AddPlate(grid, caption).Gap(4).Padding(10);
    // Clipping is set on the stage, not the plate, so the caption lies outside the clipped area.
    Box& stage = AddInset(plate, "Stage").Fill().Clipping();
    AddLabel(plate, "Caption", caption, TextStyle::Small);
    return stage;
}

Image& AddTiles(Object& stage, const char* sprite) {
    return AddImage(stage, "Tiles", sprite).SetFit(SpriteFit::Tiled).Cover(4);
}

void AddEntrances(Object& grid) {
    AddButton(AddExhibit(grid, "Intro and bounce"), "Bounce", "Tap").object.Add<UIAnimationManager>();
    AddChip(AddExhibit(grid, "Entrance and loop"), "Banner", "BOSS WAVE").object.Add<UIEntranceAndLoop>();

    Box& fading = AddExhibit(grid, "Fade out");
    ToneButton& notify = AddButton(fading, "Notify", "Notify", Tone::Neutral);
    Label& notice = AddFadingNotice(fading, {0, 8});
    // The handler holds a reference to the label, which must live as long as the button can be
    // tapped. Both sit on the same stage, and the label is also handed to Does.
    notify.Does(notice, [&notice] { ShowFadingNotice(notice, "Noted"); });

    Button& prompt = AddTapArea(AddExhibit(grid, "Blinking prompt"), "Prompt");
    // The prompt's own action is to hide itself, but it starts out not interactable.
    prompt.Hides(prompt).SetInteractable(false);
    auto& blink = prompt.object.Add<AlphaAnimation>();
    blink.image = AddIcon(prompt, "Hand", "hand", IconSize);
    blink.ButonAktif = 2;
    blink.DestroyTime = 60;
}

void AddIdlers(Object& grid) {
    AddIcon(AddExhibit(grid, "Rotate"), "Swirl", "swirl", IconSize).object.Add<RotateImage>();
    AddIcon(AddExhibit(grid, "Up and down"), "Ghost", "ghost", IconSize).object.Add<UIUpAndDown>().moveDistance = 24;
    AddIcon(AddExhibit(grid, "Breathe"), "Heart", "heart", IconSize).object.Add<ObjectScaleXYLoop>();

    Box& night = AddExhibit(grid, "Fireflies");
    // The animator sits on the stage and works on icons it is given, so each one has to be put in
    // its list as well as on the stage.
    auto& swarm = night.object.Add<FireflyAnimator>();
    for (const Vec2 place : {Vec2{0.2f, 0.3f}, {0.35f, 0.7f}, {0.55f, 0.4f}, {0.7f, 0.75f}, {0.82f, 0.3f}}) {
        swarm.fireflies.emplace_back(
            AddIcon(night, "Firefly", "glow", 56).CenteredAt(place).Colored(Theme::Get().trim));
    }
}

void AddSurfaces(Object& grid) {
    AddShine(AddIcon(AddExhibit(grid, "Shine"), "Gem", "diamond", IconSize), 2).shineColor = Theme::Get().trim;
    AddTiles(AddExhibit(grid, "Scrolling"), "knotwork").object.Add<UIScrollingImageController>();
    AddTiles(AddExhibit(grid, "Clouds"), "cloud").object.Add<SeamlessCloud>().scrollSpeedX = 0.1f;
    AddRisingArrows(AddExhibit(grid, "Rising arrows"), Theme::Get().good);

    Box& frosted = AddExhibit(grid, "Blur");
    AddIcon(frosted, "Logo", "logo", 180);
    // Spans only the right half of the stage, less a margin of 4, and comes after the logo, which
    // leaves the left half unblurred to compare.
    AddWidget<UIBlurBackground>(frosted, "Glass").Between({0.5f, 0}, {1, 1}, 4);

    AddBox(AddExhibit(grid, "Aspect fitter"), "Fitted", {.top = Theme::Get().parchment})
        .Sized(240, 135)
        .object.Add<AdjustCanvas>();
    AddButton(AddExhibit(grid, "Link"), "OpenLink", "Open", Tone::Premium).Does([] {
        LinkOpener::OpenLink("https://example.org/orskaldia");
    });
}

// The model is in place before the caller adds the moving component to the returned object.
// Emission stays clear unless a colour is passed, as it is for the boulder and the crystals.
Object& AddProp(const char* model, float x, Color emission = Color::Clear) {
    Object& prop = NewObject(model, {x, 0, 0});
    AddModel(prop, model).material.emission = emission;
    return prop;
}

void AddModels() {
    AddCamera({0, 10.5f, 0}, 12, 15);
    AddProp("rune_stone", -12).Add<SimpleRotateRange>().rotateSpeed = 60;
    AddProp("sheep", -4).Add<ObjectUpAndDown>().moveDistance = 0.5f;
    AddProp("boulder", 4, Color::Hex(0xFF7A2E, 0.12f)).Add<OrbPulseController>();
    AddProp("ice_crystals", 12, Color::Hex(0x5FB6D9, 0.1f)).Add<CrystalBehaviour>();
}

} // namespace

void BuildMotionGallery() {
    AddModels();
    Canvas& canvas = NewCanvas("MotionGallery", Order::Screen);
    canvas.object.Add<UIBlockerProbe>();
    // Holds 15 exhibits: four entrances, four idlers and seven surfaces.
    Group& grid = AddGrid(canvas, "Exhibits", {350, 250}, 5).At(Anchor::Top, {0, -Theme::Get().gap}).FillWidth();
    AddEntrances(grid);
    AddIdlers(grid);
    AddSurfaces(grid);
}

} // namespace orsk::dev
