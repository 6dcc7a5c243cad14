/*
 * Builds a canvas of pages that show one at a time: grids of up to 72 sprites with their asset
 * names, then a last page that paints samples straight into the draw list. BuildIconGallery opens
 * a new grid whenever the last one is full and fills it through AddIcon. A click on the Pages
 * widget goes to Turn, which swaps the shown page for the next and wraps round at the end. The
 * painted page places its samples with Cell, a fixed raster, and relies on the order of its calls
 * for what lies on top.
 */
#include "devtools/gallery/icon_gallery.h"

#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace orsk::dev {
namespace {

constexpr int Columns = 12;
constexpr int IconsPerPage = Columns * 6;
constexpr Color Gold = Color::Hex(0xE3B653);
constexpr Color Slate = Color::Hex(0x26344D);

/// One of each kind of box, sprite and text.
class PaintSamples final : public Fluent<PaintSamples> {
    // Columns lie 225 apart and rows 240 apart, with row 0 at the top because y grows upwards.
    // Cell(0, 0) runs from (-900, 300) to (-710, 490). A wider cell swallows the gaps inside it
    // and keeps only the last one of 35, so four columns give 225 * 4 - 35 = 865.
    static Rect Cell(int column, int row, float columns = 1) {
        const Vec2 corner{-900 + 225 * float(column), 300 - 240 * float(row)};
        return {corner, corner + Vec2{225 * columns - 35, 190}};
    }

    void Draw(DrawList& list) const override {
        DrawBoxes(list);
        DrawSprites(list);
        DrawTexts(list);
        // Covers column 7, x 675 to 865, in rows 1 to 3. It is added last, after the samples it
        // overlaps.
        list.AddBlur({{660, -500}, {900, 250}}, 16);
    }

    static void DrawBoxes(DrawList& list) {
        const Color green = Color::Hex(0x62B53C);
        const BoxPaint boxes[] = {
            {.top = green},
            {.top = green, .bottom = green.Shaded(0.6f), .radius = 30},
            {.top = Slate, .radius = 30, .borderWidth = 8, .borderColor = Gold, .borderBottom = Gold.Shaded(0.6f)},
            {.top = Color::Clear, .radius = 100, .borderWidth = 12, .borderColor = Gold},
            {.top = green, .radius = 30, .shadowColor = Color::Black, .shadowBlur = 24, .shadowOffset = {0, -12}},
            {.top = green, .radius = 30, .shine = {0.5f, 0.2f, 0.6f}}};
        int column = 0;
        for (const BoxPaint& paint : boxes) {
            list.AddBox(Cell(column++, 0), paint);
        }
        // The six boxes have left column at 6, so the line crosses the seventh cell from corner to
        // corner.
        list.AddLine(Cell(column, 0).min, Cell(column, 0).max, 16, Gold);
    }

    static void DrawSprites(DrawList& list) {
        const SpritePaint paints[] = {{.grey = 1},
                                      {.fill = 0.6f},
                                      {.fill = 0.6f, .fillFrom = FillFrom::Top},
                                      {.fill = 0.3f, .fillFrom = FillFrom::Clockwise},
                                      {.fill = 0.8f, .fillFrom = FillFrom::Anticlockwise},
                                      {.shine = {0.5f, 0.15f, 0.7f}},
                                      {.tint = Color::Red.WithAlpha(0.5f)},
                                      {}};
        int column = 0;
        for (const SpritePaint& paint : paints) {
            list.AddSprite(Cell(column++, 1), Sprite::Named("logo"), paint);
        }
        list.AddSprite(Cell(0, 2, 4), Sprite::Named("ribbon"), {.fit = SpriteFit::Sliced, .pieceScale = 1.7f});
        list.AddSprite(Cell(4, 2, 4), Sprite::Named("knotwork"),
                       {.tint = Gold, .fit = SpriteFit::Tiled, .scroll = {0.25f, 0.25f}});
    }

    static void DrawTexts(DrawList& list) {
        const auto write = [&](const Rect& box, std::string_view text, float size) {
            TextLayout layout;
            layout.Set(text, {.size = size}, box.Size());
            list.AddText(box.min, layout);
        };
        // Shares its cell with the ribbon, so DrawSprites has to run before DrawTexts.
        write(Cell(0, 2, 4), "Orskaldia", 110);
        write(Cell(0, 3, 3), "Hold the <color=#E3B653>gate</color> for 10 waves. ÇĞİÖŞÜ çğıöşü ✓ ∞ •", 44);
        write(Cell(3, 3, 2), "The smallest text that a screen may use: 1,234 (+5%)", 26);
        // The text starts at column 4 but the clip only at column 5, so whatever is written left
        // of x 225 is cut off. The pop keeps the clip from reaching the blur that Draw adds next.
        list.PushClip(Cell(5, 3, 3));
        write(Cell(4, 3, 5), "Clipped", 260);
        list.PopClip();
    }
};

/// Shows one of its children at a time.
class Pages final : public Fluent<Pages> {
public:
    // Needs at least one page, since it indexes pages and divides by their number.
    // BuildIconGallery meets this even without sprites, because it adds the painted page
    // regardless.
    void Turn(const PointerEvent& /*tap*/) {
        pages[shown]->SetActive(false);
        shown = (shown + 1) % pages.size();
        pages[shown]->SetActive(true);
    }

    template <class T> T& AddPage() {
        T& page = AddWidget<T>(*this, "Page");
        // Asked before the page is stored, so only the first page starts active, which matches
        // shown being 0.
        page.SetActive(pages.empty());
        pages.emplace_back(page);
        return page;
    }

private:
    std::vector<Ref<Widget>> pages;
    std::size_t shown = 0;
};

void AddIcon(Object& page, const Sprite& sprite) {
    Group& cell = AddGroup(page, sprite.AssetName()).Column(4);
    AddImage(cell, "Picture", &sprite).Sized(128);
    AddWidget<Label>(cell, "Name", sprite.AssetName(), TextFormat{.size = 22, .minSize = 12, .wrap = false}).Width(150);
}

} // namespace

void BuildIconGallery() {
    Canvas& canvas = NewCanvas("IconGallery");
    AddBox(canvas, "Backdrop", {.top = Slate.Shaded(1.5f), .bottom = Slate}).Bleed();
    Pages& pages = AddWidget<Pages>(canvas, "Pages").Cover();
    pages.Pointer().OnClick.Add(pages, &Pages::Turn);

    Group* page = nullptr;
    int count = 0;
    for (const Sprite& sprite : Assets::All<Sprite>()) {
        // Opens a page at sprites 0, 72, 144 and so on. Page is therefore set before the first
        // AddIcon, and exactly 72 sprites leave no empty grid behind.
        if (count++ % IconsPerPage == 0) {
            page = &pages.AddPage<Group>().Grid({152, 170}, 4, Columns);
        }
        AddIcon(*page, sprite);
    }
    pages.AddPage<PaintSamples>().Sized(Canvas::Reference.x, Canvas::Reference.y);
}

} // namespace orsk::dev
