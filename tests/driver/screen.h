#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace orsk::driver {

/// Something that a player can see: a widget, or a thing in the world that has a collider.
struct Sight {
    Ref<Object> object;
    /// What it says, without colour tags. For a button, what its labels say.
    std::string text;
    /// In window pixels, y up.
    Rect rect;
    /// A point at which a tap reaches it, when it is not covered.
    std::optional<Vec2> reach;
    /// It answers taps, is not greyed out, and is not covered.
    bool tappable = false;
    bool inWorld = false;
};

/// The widgets on screen, back to front.
std::vector<Sight> SeeInterface();
/// The things in view that a tap could be meant for: nodes, towers, heroes, enemies, markers.
std::vector<Sight> SeeWorld();

// The same without `reach` and `tappable`, which are most of the cost of looking.
std::vector<Sight> GlanceAtInterface();
std::vector<Sight> GlanceAtWorld();
/// Whether a tap in its middle would reach it.
bool IsTappable(const Sight& sight);

/// All that `target` describes, the best match first. A target is an object's name, which may be narrowed by its
/// ancestors' as in `Settings/Close`, or a `"visible text"` in double quotes, whole or in part.
std::vector<Sight> See(std::string_view target);

/// A few lines on what is on screen, for a failure's message.
std::string DescribeScreen();

} // namespace orsk::driver
