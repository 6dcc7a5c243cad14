/*
 * Checks an SVG's markup with a light scan of its tags, then reads the root element's attributes
 * into the sprite. The scan matches opening and closing tags on a stack and stops at the first
 * problem, in which case no attribute is read. Both steps work on views into the sprite's own
 * text, so that text has to be stored first and left alone meanwhile.
 */
#include "engine/draw/svg_reader.h"

#include "engine/draw/sprite.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <array>

namespace orsk {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::array<std::string_view, 13> DrawableElements{
    "svg",     "g",        "defs", "path",           "rect",           "circle", "ellipse",
    "polygon", "polyline", "line", "linearGradient", "radialGradient", "stop"};

// The space in front keeps `color` from matching inside a longer name such as `data-color`. Values
// must be in double quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = Format(" {0}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == None) {
        return std::nullopt;
    }
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

/// The last two numbers of an attribute.
Vec2 LastPair(std::string_view numbers) {
    // "0 0 64 32" gives 64 by 32. Missing or unreadable numbers become 0, which the check on the
    // size then reports.
    const std::vector<std::string> parts = Split(numbers, ' ');
    return parts.size() < 2 ? Vec2{}
                            : Vec2{ParseFloat(parts.end()[-2]).value_or(0), ParseFloat(parts.back()).value_or(0)};
}

std::optional<std::string> MarkupProblem(std::string_view text) {
    std::vector<std::string_view> open;
    for (std::size_t start = text.find('<'); start != None; start = text.find('<')) {
        text.remove_prefix(start + 1);
        // A comment may hold angle brackets, so it ends only at its own mark.
        const bool isComment = text.starts_with("!--");
        const std::size_t close = text.find(isComment ? "-->" : ">");
        const std::string_view tag = text.substr(0, close);
        // Searching from the second character keeps the slash of a closing tag in its name, while
        // "rect/" still gives "rect".
        const std::string_view name = tag.substr(0, tag.find_first_of(" \n/", 1));
        // A '>' inside a quoted value cuts the tag short and leaves an odd number of quotes, so it
        // is reported here.
        if (close == None || (!isComment && (Contains(tag, "<") || std::ranges::count(tag, '"') % 2 != 0))) {
            return Format("the tag <{0}> is malformed", name);
        }
        text.remove_prefix(close);
        if (isComment || name.starts_with('?')) {
            continue;
        }
        if (name.starts_with('/')) {
            if (open.empty() || open.back() != name.substr(1)) {
                return Format("<{0}> does not close the element before it", name);
            }
            open.pop_back();
        } else if (std::ranges::count(DrawableElements, name) == 0) {
            return Format("the element <{0}> cannot be drawn", name);
        } else if (!tag.ends_with('/')) {
            // Elements that close themselves never go on the stack.
            open.push_back(name);
        }
    }
    return open.empty() ? std::nullopt : std::optional(Format("<{0}> is never closed", open.back()));
}

} // namespace

void ReadSvg(std::string text, Sprite& sprite, Problems& problems) {
    sprite.svg = std::move(text);
    if (const std::optional<std::string> problem = MarkupProblem(sprite.svg)) {
        problems.Add("{0}", *problem);
        return;
    }
    std::string_view root = sprite.svg;
    // Without an <svg> the view becomes empty, so the size stays 0 and is reported below.
    root.remove_prefix(Min(root.find("<svg"), root.size()));
    root = root.substr(0, root.find('>'));

    sprite.size = LastPair(Attribute(root, "viewBox").value_or(""));
    problems.Require(sprite.size.x > 0 && sprite.size.y > 0, "expected an <svg> element with a viewBox");
    sprite.border = LastPair(Attribute(root, "data-border").value_or(""));
    sprite.embossed = Attribute(root, "class") == "icon";
    if (const std::optional<std::string_view> color = Attribute(root, "color")) {
        sprite.color = Color::Parse(*color);
        problems.Require(sprite.color.has_value(), "'{0}' is not a colour", *color);
    }
}

} // namespace orsk
