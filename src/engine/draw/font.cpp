#include "engine/draw/font.h"

#include "engine/data/files.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <array>
#include <ft2build.h>
#include <unordered_map>
#include FT_FREETYPE_H

namespace orsk {
namespace {

// Glyphs are rasterised at 64 * 2 = 128 pixels per em, and each 2 by 2 block is then averaged into
// one field pixel.
constexpr int Oversampling = 2;
/// Outlined letters need a little more room than the typeface gives them.
constexpr float Tracking = 0.02f;

struct FontFile {
    const char* name;
    const char* usualFolder;
    const char* package;
};

// The order is the order of preference when a character is looked up.
constexpr std::array FontFiles{FontFile{"Dosis-ExtraBold.otf", "opentype/dosis/", "fonts-dosis"},
                               FontFile{"DejaVuSans-Bold.ttf", "truetype/dejavu/", "fonts-dejavu-core"}};

/// The open font files. They never change, so they are shared by every run of the process.
class Faces {
public:
    std::optional<std::string> problem;
    // In ems, with `Tracking` included; filled by `Font::Advance`.
    std::unordered_map<char32_t, float> advances;

    Faces() {
        FT_Init_FreeType(&library);
        for (const FontFile& file : FontFiles) {
            // `Open` stands first so that a later font is still opened after an earlier one was
            // missing. Only the first failure is reported.
            if (!Open(file) && !problem) {
                problem = Format("the font {0} is missing; install the package {1}", file.name, file.package);
            }
        }
    }
    // A copy would release the same library twice.
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // This also frees the faces that were opened from the library.
    ~Faces() { FT_Done_FreeType(library); }

    bool Has(char32_t character) const {
        return std::ranges::any_of(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
    }

    /// Null only when no font is installed.
    FT_GlyphSlot Load(char32_t character, FT_Int32 flags) const {
        for (const char32_t wanted : {character, ReplacementCharacter, U'?'}) {
            for (FT_Face face : faces) {
                const FT_UInt index = FT_Get_Char_Index(face, wanted);
                if (index != 0 && FT_Load_Glyph(face, index, flags | FT_LOAD_NO_HINTING) == 0) {
                    return face->glyph;
                }
            }
        }
        return nullptr;
    }

private:
    bool Open(const FontFile& file) {
        const std::string folder = "/usr/share/fonts/";
        // The usual place is tried first, and the whole font folder is searched only when that
        // fails.
        return OpenPath(folder + file.usualFolder + file.name) ||
               std::ranges::any_of(ListFiles(folder), [&](const std::string& path) {
                   return path.ends_with(file.name) && OpenPath(folder + path);
               });
    }

    bool OpenPath(const std::string& path) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            return false;
        }
        FT_Set_Pixel_Sizes(face, 0, GlyphField::PixelsPerEm * Oversampling);
        faces.push_back(face);
        return true;
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

Faces& SharedFaces() {
    static Faces faces;
    return faces;
}

} // namespace

std::optional<std::string> Font::Problem() { return SharedFaces().problem; }

bool Font::Has(char32_t character) { return SharedFaces().Has(character); }

float Font::Advance(char32_t character) {
    Faces& faces = SharedFaces();
    const auto [entry, isNew] = faces.advances.try_emplace(character, 0.f);
    if (isNew) {
        // Without scaling the metrics are in font units: 600 of 1000 units give 0.6, and 0.62 with
        // the tracking. If nothing loads, the 0 stays stored and is not looked up again.
        if (FT_GlyphSlot glyph = faces.Load(character, FT_LOAD_NO_SCALE)) {
            entry->second = float(glyph->metrics.horiAdvance) / float(glyph->face->units_per_EM) + Tracking;
        }
    }
    return entry->second;
}

GlyphField Font::Field(char32_t character) {
    FT_GlyphSlot glyph = SharedFaces().Load(character, FT_LOAD_RENDER);
    if (!glyph) {
        return {};
    }
    constexpr float em = GlyphField::PixelsPerEm * Oversampling;
    // 0.22 * 128 = 28.16, so 29 pixels on each side, enough for the field to fall to 0 within the
    // bitmap.
    const int margin = CeilToInt(GlyphField::Reach * em);
    const FT_Bitmap& ink = glyph->bitmap;
    const int inkWidth = static_cast<int>(ink.width);
    const int inkHeight = static_cast<int>(ink.rows);

    // An odd total loses one pixel of margin: ink 71 wide gives (71 + 58) / 2 = 64, and a shape of
    // 128 rather than 129.
    GlyphField field{Bitmap((inkWidth + 2 * margin) / Oversampling, (inkHeight + 2 * margin) / Oversampling)};
    Bitmap shape(field.bitmap.Width() * Oversampling, field.bitmap.Height() * Oversampling);
    for (int y = 0; y < inkHeight; ++y) {
        for (int x = 0; x < inkWidth; ++x) {
            shape.At(x + margin, y + margin).a = float(ink.buffer[y * ink.pitch + x]) / 255;
        }
    }

    const std::vector<float> distances = shape.EdgeDistances();
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            // Distances are positive outside. The edge reads 0.5, 28.16 pixels outside reads 0,
            // and as far inside reads 1.
            const float value = 0.5f - distances[y * shape.Width() + x] / (2 * GlyphField::Reach * em);
            field.bitmap.At(x / Oversampling, y / Oversampling) +=
                Pixel{1, 1, 1, 1} * (value / (Oversampling * Oversampling));
        }
    }

    // FreeType measures the bitmap's top upward from the baseline, while rows run downward, so the
    // bottom is the top less the height.
    const Vec2 topLeft{float(glyph->bitmap_left - margin), float(glyph->bitmap_top + margin)};
    field.bounds = {(topLeft - Vec2{0, float(shape.Height())}) / em, (topLeft + Vec2{float(shape.Width()), 0}) / em};
    return field;
}

} // namespace orsk
