/*
 * Breaks a tagged text into lines, shrinks it until it fits its box, and places each character.
 * Reading comes first and stores advances in ems, so trying another font size changes only the
 * room per line, not the characters. The last pass places the lines and turns their advances into
 * canvas units, so it can run only once, after the size is settled. Measuring runs the same steps
 * without shrinking.
 */
#include "engine/draw/text_layout.h"

#include "engine/draw/font.h"
#include "engine/text/strings.h"

namespace orsk {
namespace {

/// A box made to a text's measured size must hold it, whatever the rounding.
constexpr float Slack = 0.01f;
// Each try is 5% smaller: 32, 30.4, 28.88 and so on.
constexpr float ShrinkStep = 0.95f;

/// Reads a text a character at a time, and obeys the tags between them.
class TagReader {
public:
    TagReader(std::string_view source, bool literal) : text(source), readsTags(!literal) {}

    std::optional<char32_t> Next() {
        // Several tags may stand in a row. All are obeyed before the character, so `CurrentColor`
        // afterwards is that character's colour.
        while (readsTags && TakeTag()) {
        }
        return text.empty() ? std::nullopt : std::optional(TakeCharacter(text));
    }
    std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

private:
    bool TakeTag() {
        const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // A '<' without a '>', or a tag that is not understood, stays in the text and is shown as
        // written.
        if (close == std::string_view::npos || !Obey(text.substr(1, close - 1))) {
            return false;
        }
        text.remove_prefix(close + 1);
        return true;
    }

    // Returns whether the tag is known. A colour that cannot be parsed makes it unknown, and a
    // `</color>` with nothing open is dropped without effect.
    bool Obey(std::string_view tag) {
        if (constexpr std::string_view opening = "color="; tag.starts_with(opening)) {
            const std::optional<Color> color = Color::Parse(Replace(tag.substr(opening.size()), "\"", ""));
            if (color) {
                colors.push_back(*color);
            }
            return color.has_value();
        }
        if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        }
        return tag == "/color" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    std::string_view text;
    bool readsTags;
    std::vector<Color> colors;
};

struct Line {
    // One past the line's last character, counting the blank or line end that it broke at.
    int end = 0;
    /// In ems, without the blanks at its end.
    float width = 0;
    // Set when a word alone was too wide for the line; `Set` then counts the text as not fitting.
    bool splitsWord = false;
};

/// The line that starts at `first`. Advances and `room` are in ems.
Line TakeLine(const std::vector<PlacedCharacter>& characters, int first, float room) {
    Line line{first};
    std::optional<Line> lastBreak;
    for (float pen = 0; line.end < Count(characters); ++line.end) {
        const PlacedCharacter& next = characters[line.end];
        pen += next.advance;
        if (next.character == '\n') {
            return {line.end + 1, line.width};
        }
        // A blank never overflows, and the width is kept from before it. With room 3 and advances
        // of 1, "ab cde" breaks after the blank, at width 2.
        if (next.character == ' ') {
            // Requiring a character before the break gives each line at least one, without which
            // the loop over the lines would never end.
            lastBreak = {line.end + 1, line.width};
        } else if (pen > room && line.end > first) {
            return lastBreak.value_or(Line{line.end, line.width, true});
        } else {
            line.width = pen;
        }
    }
    return line;
}

float Height(int lines, const TextFormat& format) {
    return lines == 0 ? 0 : Font::LineHeight * (1 + float(lines - 1) * format.lineSpacing);
}

} // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, Vec2 box) {
    characters.clear();
    TagReader reader(text, format.literal);
    while (std::optional<char32_t> next = reader.Next()) {
        const char32_t character = *next == '\t' ? ' ' : *next;
        characters.push_back({character, {}, character < ' ' ? 0 : Font::Advance(character), reader.CurrentColor()});
    }

    const auto forEachLine = [&](const auto& visit) {
        const float room = format.wrap ? (box.x + Slack) / fontSize : Infinity;
        for (int first = 0; first < Count(characters);) {
            const Line line = TakeLine(characters, first, room);
            visit(first, line);
            first = line.end;
        }
    };

    // `Max` makes the last try land exactly on the smallest size: from 32 down to 30 it tries 32,
    // 30.4 and 30.
    for (fontSize = format.size;; fontSize = Max(fontSize * ShrinkStep, format.minSize)) {
        float widest = 0;
        bool splitsWord = false;
        lineCount = 0;
        forEachLine([&](int, const Line& line) {
            widest = Max(widest, line.width);
            splitsWord |= line.splitsWord;
            ++lineCount;
        });
        size = Vec2{widest, Height(lineCount, format)} * fontSize;
        // The room above the first line and below the last is empty, so it may reach out of the box.
        const float inkHeight = size.y - (Font::LineHeight - 1) * fontSize;
        const bool fits = !splitsWord && size.x <= box.x + Slack && inkHeight <= box.y + Slack;
        if (fits || format.minSize <= 0 || fontSize <= format.minSize) {
            break;
        }
    }

    // The enum's order gives the share of free room before the line: left 0, centre 0.5, right 1.
    // The anchor works likewise from the top.
    const float alignShare = static_cast<float>(format.align) / 2;
    const float anchorShare = static_cast<float>(format.anchor) / 2;
    // An empty text counts as one line, so that its caret stands where a first line would.
    const float top = box.y - (box.y - Height(Max(lineCount, 1), format) * fontSize) * anchorShare;
    // 0.95 em below the top, which leaves 0.23 em both above the capitals and below the baseline.
    float baseline = top - (Font::LineHeight + Font::CapHeight) / 2 * fontSize;
    end = {box.x * alignShare, baseline};
    forEachLine([&](int first, const Line& line) {
        end = {(box.x - line.width * fontSize) * alignShare, baseline};
        for (int i = first; i < line.end; ++i) {
            characters[i].origin = end;
            // Scales only the line just broken; the lines still to be broken must stay in ems.
            end.x += characters[i].advance *= fontSize;
        }
        baseline -= Font::LineHeight * format.lineSpacing * fontSize;
    });
}

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float width) {
    TextFormat fullSize = format;
    // With no shrinking, the box height of 0 below has no effect on the size.
    fullSize.minSize = 0;
    // Static only so that its storage is kept.
    static TextLayout layout;
    layout.Set(text, fullSize, {width, 0});
    return layout.Size();
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    TagReader reader(text, false);
    while (const std::optional<char32_t> next = reader.Next()) {
        AppendCharacter(plain, *next);
    }
    return plain;
}

} // namespace orsk
