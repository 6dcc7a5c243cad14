/*
 * Lays out the widget kit with made-up content on three tabs of one page, beside a dialog on a
 * canvas of its own. BuildWidgetGallery makes the dialog first, because the page and a button on
 * the controls tab both keep a way to open it. AddControls, AddLists and AddCards each build a
 * tab's content under the page body and return it, so that AddTab can tie it to its tab. The lists
 * and cards draw their pictures and rarities from short tables by index.
 */
#include "devtools/gallery/widget_gallery.h"

#include "core/rarity/rarity_type.h"
#include "engine/time/clock.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

constexpr std::array Treasures{"gold",       "diamond",    "energy",     "key_gold",  "book_2",
                               "scroll_ice", "chest_gold", "shard_thor", "trait_rune"};

// Wraps round, so an index equal to the number of rarities gives the first one again. The index
// must not be negative.
RarityType RarityAt(int index) { return EnumValues<RarityType>()[index % EnumValues<RarityType>().size()]; }

void AddButtons(Widget& panel, Dialog& dialog) {
    AddLabel(panel, "Heading", "Buttons and meters", TextStyle::Heading);
    Group& tones = AddGrid(panel, "Tones", {}, 4);
    // Walks the enum, so a new tone gets its button here without a change. Only the disabled tone
    // is shown as a button that cannot be pressed.
    for (const Tone tone : EnumValues<Tone>()) {
        AddButton(tones, ToText(tone), EnumName(tone), tone).SetInteractable(tone != Tone::Disabled);
    }
    Group& prices = AddRow(panel);
    AddPriceButton(prices, "Buy", "Buy").SetPrice("gold", 1200);
    // Has a price but no caption, and is marked as more than the player can pay.
    AddPriceButton(prices, "Dear", {}, Tone::Premium).SetPrice("diamond", 90).SetAffordable(false);
    AddButton(prices, "Advert", "Free", Tone::Magic).WithIcon("advert").Compact();
    AddIconButton(prices, "Settings", "settings");
    AddSignButton(prices, "Next", Sign::Right);
    Group& menu = AddRow(panel);
    AddRedDot(AddMenuButton(menu, "Quests", "quests", "Quests"));
    AddMenuButton(menu, "Shop", "shop", "Shop");
    AddMenuButton(menu, "Collection", "collection", "Collection");
    // Opens the reward dialog, which is why the dialog is passed all the way down to this panel.
    Breathe(AddButton(menu, "OpenDialog", "DIALOG", Tone::Confirm).Large().Shows(dialog));

    Group& meters = AddRow(panel).FillWidth();
    AddStars(meters, "Stars").SetEarned(2);
    AddProgressBar(meters, "Progress").SetProgress(7, 10);
    // The trail is set apart from the value, so the bar shows a stretch from 0.4 to 0.6 behind the
    // fill.
    AddProgressBar(meters, "Health", Tone::Danger).SetValue(0.4f).trail = 0.6f;
    AddChip(meters, "New", "NEW");
    Box& timer = AddPill(meters, "Timer");
    AddIcon(timer, "Icon", "clock", 44);
    // Counts to a moment in UTC, not for a duration, so the 4.5 minutes run from when the gallery
    // is built.
    AddCountdown(timer, "Left").CountTo(Clock::UtcNow() + TimeSpan::FromMinutes(4.5));
}

Widget& AddControls(Object& parent, Dialog& dialog) {
    Group& page = AddRow(parent, "ControlsPage").Fill().StretchChildren();
    AddButtons(AddPanel(page, "Buttons").Flex(2).Gap(Theme::Get().padding), dialog);

    // Each caption row is made first and then serves as the parent of its control, which puts the
    // two side by side.
    Box& form = AddInset(page, "Form").Flex();
    AddSlider(AddCaptionRow(form, "Music", "Music"), "MusicSlider").SetValue(0.6f);
    AddToggle(AddCaptionRow(form, "Sound", "Sound", "sound"), "SoundToggle", true);
    AddToggle(AddCaptionRow(form, "Vibration", "Vibration", "vibration"), "VibrationToggle");
    AddDropDown(AddCaptionRow(form, "Quality", "Quality"), "QualityChoice", {"Low", "Medium", "High", "Ultra"});
    AddTextField(form, "Name", "Your name").LimitedTo(16);
    AddParagraph(AddParchment(form, "Note").FillWidth(), "Text",
                 "The hall stands while its <color=#B0341F>defenders</color> do. Keep the road under fire.",
                 TextStyle::Ink);
    return page;
}

Widget& AddLists(Object& parent) {
    Group& page = AddRow(parent, "ListsPage").Fill();
    ScrollList& quests = AddScrollList(page, "QuestList");
    // Treasures is indexed without wrapping here, so the count may not go above its nine entries.
    for (int i = 0; i < 8; ++i) {
        Box& entry = AddPlate(quests.content, Format("Quest{0}", i)).Row(Theme::Get().gap);
        AddItemTile(entry, "Reward").Sized(120).Set(Treasures[i], "x20").SetRarity(RarityAt(i));
        Group& middle = AddColumn(entry).Flex().Align(Anchor::Left).Gap(Theme::Get().smallGap);
        AddLabel(middle, "Title", "Defeat 50 raiders", TextStyle::Strong);
        // Progress falls by 7 an entry, from 50 of 50 down to 1 of 50 at the eighth; a ninth would
        // be negative. Only the first is complete, and so only its Claim button can be pressed.
        AddProgressBar(middle, "Progress").SetProgress(50 - i * 7, 50);
        AddButton(entry, "Claim", "Claim", Tone::Confirm).SetInteractable(i == 0);
    }

    Group& right = AddColumn(page).Fill();
    ScrollList& grid = AddScrollGrid(right, "Items").Flex(3);
    for (int i = 0; i < 23; ++i) {
        ItemTile& tile = AddItemTile(grid.content, Format("Item{0}", i)).SetRarity(RarityAt(i));
        // Twenty-three tiles outnumber the treasures, so the index wraps. The amounts grow from x1
        // to x485, which tries the label with one to three digits. Each third tile, from the
        // first, has a corner text and the others an empty one.
        tile.Set(Treasures[i % Treasures.size()], Format("x{0}", i * i + 1)).corner.SetText(i % 3 == 0 ? "Lv 4" : "");
        tile.selected = i == 1;
        // Each tile flips only itself, so several can be selected at once. The handler refers to
        // the tile that holds it.
        tile.Does([&tile] { tile.selected = !tile.selected; });
        if (i == 7) {
            AddLockOverlay(tile, "Level 5");
        }
    }
    // Nothing is added to this list, so that its empty state shows.
    AddScrollList(right, "Mail", "No messages.");
    return page;
}

Widget& AddCards(Object& parent) {
    constexpr std::array Pictures{"stat_damage", "spell_meteor", "ability_thunder", "card_gold"};
    Group& page = AddColumn(parent, "CardsPage").Fill().Gap(Theme::Get().largeGap);
    AddRibbon(page, "Banner", "Choose a card", Tone::Premium);
    Group& hand = AddRow(page).Gap(Theme::Get().largeGap);
    for (int i = 0; i < Count(Pictures); ++i) {
        CardFace& card = AddCard(hand, Format("Card{0}", i)).SetRarity(RarityAt(i));
        card.Set("Wrath of the North", Pictures[i], "All towers deal <color=#2E7D1B>+15%</color> damage for 3 waves.");
        card.Does([&card] { Bump(card); });
        // Only the last of the four cards has a price button in its footer.
        if (i == 3) {
            AddPriceButton(card.footer, "Buy").SetPrice("diamond", 40).Compact();
        }
    }
    return page;
}

Dialog& AddRewardDialog(Object& parent) {
    Dialog& dialog = AddDialog(parent, "Rewards", "Daily Reward");
    AddParagraph(dialog.body, "Text",
                 "The ravens have brought you gifts from the far fjords. Come back tomorrow for more!");
    Box& gifts = AddInset(dialog.body, "Gifts").Row(Theme::Get().gap).FillWidth();
    // Uses the first four treasures, again without wrapping.
    for (int i = 0; i < 4; ++i) {
        AddItemTile(gifts, "Gift").Set(Treasures[i], "x250").SetRarity(RarityAt(i));
    }
    AddButton(dialog.footer, "Double", "Double", Tone::Premium).WithIcon("advert");
    AddButton(dialog.footer, "Collect", "Collect", Tone::Confirm).Hides(dialog);
    return dialog;
}

} // namespace

void BuildWidgetGallery() {
    // Comes first, as the calls below take a reference to it. Its canvas has the dialog order,
    // apart from the screen order of the page.
    Dialog& dialog = AddRewardDialog(NewCanvas("Dialogs", Order::Dialog));
    Page& page = AddPage(NewCanvas("Gallery", Order::Screen), "Widgets", "Widgets");
    // Closing the page is bound to opening the dialog, so the close control leads there.
    page.ClosedBy(dialog, &Dialog::Open).Open();
    AddCounter(page.header, "Energy", "energy", "24/30");
    AddPlusButton(AddCounter(page.header, "Gold", "gold", "12450"), "MoreGold");
    AddPlusButton(AddCounter(page.header, "Diamonds", "diamond", "320"), "MoreDiamonds");

    Tabs& tabs = AddTabs(page.body);
    // The content is built under the page body while the tab is being added, and the tab receives
    // its address.
    tabs.AddTab("ControlsTab", "Controls", &AddControls(page.body, dialog));
    AddRedDot(tabs.AddTab("ListsTab", "Lists", &AddLists(page.body))).label.SetText("12");
    tabs.AddTab("CardsTab", "Cards", &AddCards(page.body));
}

} // namespace orsk::dev
