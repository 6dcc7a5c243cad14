/*
 * Gathers the colours of all palettes in one shared table and looks names up there, so a palette's
 * names can be found only after its `Loaded` has run.
 */
#include "engine/models/palette.h"

#include "engine/base/per_run.h"
#include "engine/data/archive.h"

#include <unordered_map>

namespace orsk {
namespace {

struct NamedColors {
    std::unordered_map<std::string, Color> byName;
};

} // namespace

std::optional<Color> Palette::Find(const std::string& name) {
    const auto& byName = PerRun<NamedColors>().byName;
    if (const auto found = byName.find(name); found != byName.end()) {
        return found->second;
    }
    return name.starts_with('#') ? Color::Parse(name) : std::nullopt;
}

void Palette::Fields(Archive& a) { a.Require("colors", colors); }

// `insert` leaves existing entries alone, so the first palette to load a name decides its colour.
void Palette::Loaded() { PerRun<NamedColors>().byName.insert(colors.begin(), colors.end()); }

void Palette::Check(Problems& problems) const {
    for (const auto& [name, color] : colors) {
        // Of two palettes that disagree, the later one reports it.
        problems.Require(Find(name) == color, "another palette gives '{0}' a different colour", name);
    }
}

} // namespace orsk
