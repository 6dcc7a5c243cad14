/*
 * Lays out the home screen's widgets and returns a HomeScreen, a bundle of references through
 * which the feature builders reach the buttons and slots. The managers' object comes first,
 * because the top bar writes its name label into home.controller. Four helpers then each fill one
 * region of the same canvas and store what they made in the struct. Screens and Dialogs are
 * canvases of their own, left empty here.
 */
#include "menu/home/home_screen.h"

#include "menu/home/main_menu_controllers.h"
#include "menu/home/main_menu_state.h"
#include "menu/home/player_level_bar.h"
#include "menu/home/resource_bar.h"
#include "menu/startup/popup_flow.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"
#include "widgets/motion/entrances.h"
#include "widgets/motion/shine.h"

namespace orsk {
namespace {

// AddPlayRow stands on this height as well: its strips start at 150 + 10 = 160 above the foot.
constexpr float ShelfHeight = 150;
// Offsets count upward, so the side buttons use it negated to hang 164 below the top.
constexpr float BelowTopBar = 164;

/// The timber that the main buttons stand on. It runs on past the safe area, to the edges of the window.
class Shelf final : public Fluent<Shelf> {
    void Draw(DrawList& list) const override {
        constexpr float Overhang = 300;
        const Theme& theme = Theme::Get();
        // Negative insets grow a rectangle: the beam gains 300 on the left and on the right, while
        // the positive 34 lowers its top edge.
        const Rect beam = Inset(DrawnRect(), {-Overhang, 34, -Overhang, 0});
        // Cutting the height less 1 from below leaves a strip at the top: of a beam 116 high, 115
        // goes and 1 stays, and the outline's width is added above. The fill drawn next covers
        // that 1, so no gap shows between them.
        list.AddBox(Inset(beam, {0, -theme.outlineWidth, 0, beam.Height() - 1}), {.top = theme.outline});
        list.AddBox(Inset(beam, {0, 0, 0, -Overhang}), {.top = InShade(theme.wood, 0.15f), .bottom = Color::Black});
        PaintGrain(list, Inset(beam, {0, 16, 0, 4}), Direction::Horizontal);
        list.AddBox({{beam.min.x, beam.max.y - 8}, beam.max},
                    {.top = Lit(theme.trim, 0.3f), .bottom = InShade(theme.trim, 0.25f)});
    }
};

void AddTopBar(Canvas& canvas, HomeScreen& home) {
    const Theme& theme = Theme::Get();
    Group& bar = AddRow(canvas, "TopBar").At(Anchor::Top).FillWidth().Padding({theme.margin, theme.gap});
    AddPlayerLevelBar(bar, home);
    AddSpacer(bar);
    AddResourceBar(bar, home);
    home.settings = AddIconButton(bar, "Settings", "settings");
}

void AddSideButtons(Canvas& canvas, HomeScreen& home) {
    const float margin = Theme::Get().margin;
    Group& left = AddColumn(canvas, "Left").At(Anchor::TopLeft, {margin, -BelowTopBar});
    home.quests = AddMenuButton(left, "Quests", "quests", "Quests");
    home.daily = AddMenuButton(left, "Daily", "daily", "Daily");
    home.offline = AddMenuButton(left, "Offline", "offline", "Offline");

    Group& right = AddRow(canvas, "Right").At(Anchor::TopRight, {-margin, -BelowTopBar}).Align(Anchor::Top);
    home.offerSlot = AddRow(right, "OfferSlot");
    Group& online = AddColumn(right, "Online");
    home.mail = AddMenuButton(online, "Mail", "mail", "Mail");
    home.ranks = AddMenuButton(online, "Ranks", "ranks", "Ranks");
    home.chat = AddMenuButton(online, "Chat", "chat", "Chat");
}

void AddShelf(Canvas& canvas, HomeScreen& home) {
    const Theme& theme = Theme::Get();
    Group& shelf = AddRow(canvas, "Shelf").At(Anchor::Bottom).FillWidth().Height(ShelfHeight);
    home.shelf = shelf;
    shelf.object.Add<UIAnimBottom>();
    AddWidget<Shelf>(shelf, "Beam").Cover();
    shelf.Padding({theme.margin, 0});
    const auto add = [&](const char* name, Picture icon) -> ToneButton& {
        ToneButton& button = AddButton(shelf, name, name, Tone::Neutral).WithIcon(icon).Height(124).Flex();
        button.icon.Sized(104);
        return button.Padding({theme.smallGap, 0, theme.gap, 10});
    };
    home.shop = add("Shop", "shop");
    home.collection = add("Collection", "collection");
    home.summon = add("Summon", "summon");
    home.castle = add("Castle", "castle");
    home.convert = add("Convert", "convert");
}

void AddPlayRow(Canvas& canvas, HomeScreen& home) {
    const float margin = Theme::Get().margin;
    constexpr float AboveShelf = ShelfHeight + 10;
    home.loadoutStrip = AddRow(canvas, "LoadoutStrip").At(Anchor::BottomLeft, {margin, AboveShelf});
    home.chestRow = AddRow(canvas, "ChestRow").At(Anchor::Bottom, {20, AboveShelf});
    home.play = AddButton(canvas, "Play", "PLAY").WithIcon("swords").Large().Sized(460, 180);
    // The offset is that of the centre: half the width of 460 is 230, which leaves the right edge
    // one margin from the side. In height, 160 + 96 - 90 puts the lower edge at 166.
    home.play->CenteredAt(Anchor::BottomRight, {-margin - 230, AboveShelf + 96}).Gap(Theme::Get().gap);
    home.play->label.FontSize(88);
    home.play->icon.Sized(112);
    Breathe(*home.play, 1.03f);
    AddShine(*home.play, 5);
}

} // namespace

HomeScreen BuildHomeScreen() {
    HomeScreen home;
    home.systems = NewObject("Systems");
    home.systems->Add<MainMenuStateController>();
    home.controller = home.systems->Add<MetaMainMenuUIController>();
    home.popupFlow = home.systems->Add<MetaPopupFlowController>();

    Canvas& canvas = NewCanvas("Home", Order::Hud);
    AddTopBar(canvas, home);
    AddSideButtons(canvas, home);
    AddShelf(canvas, home);
    AddPlayRow(canvas, home);
    // The panel is looked up when the button is pressed, so the converter's builder may set it
    // later.
    home.convert->Does(*home.controller, &MetaMainMenuUIController::ToggleConverter);

    home.screens = NewCanvas("Screens", Order::Screen);
    home.dialogs = NewCanvas("Dialogs", Order::Dialog);
    return home;
}

} // namespace orsk
