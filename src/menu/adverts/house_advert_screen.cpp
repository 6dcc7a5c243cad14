/*
 * Builds the screen for the game's own adverts and ties it to the service that runs them. The
 * builder makes the widgets hidden and hands them to a HouseAdvertScreen on the canvas. When the
 * service opens an advert, that component fills in a poster and shows the screen, then follows the
 * time left on every update. The buttons only ask the service to close; the screen is hidden when
 * the service reports that it has closed.
 */
#include "menu/adverts/house_advert_screen.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "services/device/house_adverts.h"
#include "services/services.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

/// One of the adverts, which are shown in turn.
class HouseAdvertPoster final : public Asset {
public:
    Ref<const Sprite> picture;
    Color glow;
    std::string headline;
    std::string text;

    // A poster must have a picture and a headline; its glow and text may be left out.
    void Fields(Archive& a) override {
        a.Require("picture", picture)("glow", glow).Require("headline", headline)("text", text);
    }
};

/// Draws the advert that the service is showing. It runs on real time, as the game is paused meanwhile.
class HouseAdvertScreen final : public Component {
public:
    Ref<Widget> screen;
    Ref<Halo> halo;
    Ref<Image> picture;
    Ref<Label> headline, text;
    Ref<ProgressBar> progress;
    Ref<ToneButton> skip, collect;

private:
    // The builder sets the widget references after adding this component, so nothing here may use
    // them yet; the handlers read them when an advert opens or closes. Closing hides the group and
    // not the canvas, which leaves this component active.
    void Created() override {
        Services().HouseAdvert().OnOpened.Add(*this, &HouseAdvertScreen::Open);
        Services().HouseAdvert().OnClosed.Add(*this, [this] { screen->SetActive(false); });
    }

    void Open() {
        const auto posters = Assets::All<HouseAdvertPoster>();
        // Goes round the posters by the service's count: with 3 posters, a count of 4 picks index
        // 1. There must be at least one, or the remainder would divide by zero.
        const HouseAdvertPoster& poster = posters[Services().HouseAdvert().TimesShown() % posters.Count()];
        halo->SetColor(poster.glow);
        picture->SetSprite(poster.picture.Get());
        headline->SetText(poster.headline);
        text->SetText(poster.text);
        screen->SetActive(true);
        PopIn(*picture);
        // Sets the bar and buttons at once, so the screen does not appear with the state in which
        // the last advert left them.
        Update();
    }

    void Update() override {
        if (const HouseAdverts& advert = Services().HouseAdvert(); advert.IsShowing()) {
            // Fills as time runs out: with a quarter of the duration left it stands at 0.75. The
            // label rounds up, so 0.2 seconds still reads as 1.
            progress->SetValue(1 - advert.SecondsLeft() / HouseAdverts::DurationSeconds);
            progress->label.SetText(advert.IsWatched() ? "Reward earned!"
                                                       : Format("Reward in {0}", CeilToInt(advert.SecondsLeft())));
            // Exactly one of the two ways out is shown at a time.
            skip->SetActive(!advert.IsWatched());
            collect->SetActive(advert.IsWatched());
        }
    }
};

} // namespace

void BuildHouseAdvertScreen() {
    const Theme& theme = Theme::Get();
    Canvas& canvas = NewCanvas("Adverts", Order::Loading);
    auto& view = canvas.object.Add<HouseAdvertScreen>();
    // Starts hidden, until Open shows it.
    Group& screen = AddGroup(canvas, "Advert").Cover().Inactive();
    view.screen = screen;
    AddWall(screen);

    Group& poster = AddRow(screen, "Poster").CenteredAt(Anchor::Center, {0, 50}).Gap(theme.largeGap * 2);
    Group& art = AddGroup(poster, "Art").Sized(680);
    view.halo = AddHalo(art, Color::White).Cover(-120);
    view.picture = AddImage(art, "Picture").Cover();
    Group& words = AddColumn(poster, "Words").Width(820).Gap(theme.largeGap);
    AddImage(words, "Logo", "logo").Sized(640, 260);
    view.headline = AddLabel(words, "Headline", {}, TextStyle::Heading).FontSize(76);
    view.text = AddParagraph(words, "Text", {}, TextStyle::Strong);

    AddChip(screen, "Tag", "ADVERT", Tone::Neutral).At(Anchor::TopLeft, {theme.margin, -theme.margin});
    // Skip and Collect do the same thing. Whether the advert counts as watched is the service's
    // matter, not the button's.
    const auto close = [] { Services().HouseAdvert().Close(); };
    view.skip = AddButton(screen, "Skip", "Skip", Tone::Neutral).Does(close);
    view.skip->At(Anchor::TopRight, {-theme.margin, -theme.margin});
    Group& foot = AddRow(screen, "Foot").At(Anchor::Bottom, {0, theme.margin}).Sized(1500, 140).Gap(theme.largeGap);
    view.progress = AddProgressBar(foot, "Progress", Tone::Action).Height(60);
    view.progress->label.FontSize(theme.Of(TextStyle::Strong).size);
    view.collect = AddButton(foot, "Collect", "Collect", Tone::Confirm).Large().Does(close);
}

void RegisterAdvertAssets(AssetTypes& types) {
    types.Add<HouseAdvertPoster>();
    // Reports content without a poster when the assets are checked, as Open takes for granted that
    // there is one.
    types.AddRule("adverts", [](Problems& problems) {
        problems.Require(Assets::First<HouseAdvertPoster>() != nullptr, "there is no HouseAdvertPoster to show");
    });
}

} // namespace orsk
