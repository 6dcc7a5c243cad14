/*
 * Turns the widgets and colliders now on screen into `Sight` records that a script can name and
 * tap. Widgets come from a walk of the interface, world objects from the main camera's projection;
 * the glance functions stop there, while the others also work out whether a tap gets through.
 * `See` matches its target against the interface first and turns to the world only for an object
 * path that no widget matched. `DescribeScreen` flattens the same records into text.
 */
#include "driver/screen.h"

#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget_walk.h"

namespace orsk::driver {
namespace {

constexpr LayerMask TappableLayers =
    Layer::Node | Layer::Tower | Layer::Hero | Layer::Enemy | Layer::Castle | Layer::Area | Layer::Marker;

/// Tries the middle first, then around it, since a badge or a neighbour may cover a part.
void FindReach(Sight& sight) {
    const Object& object = *sight.object;
    // Shares of the rectangle, not pixels: with `min` (100, 200) and a size of 80 by 40, the share
    // (0.25, 0.25) is the point (120, 210).
    for (const Vec2 share :
         {Vec2{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0.1f, 0.9f}, {0.9f, 0.1f}, {0.02f, 0.5f}}) {
        const Vec2 point = sight.rect.min + sight.rect.Size() * share;
        const Widget* top = Interface::HitsAt(point).First();
        const Widget* answering = Interface::TapTargetAt(point);
        // Either may contain the other: a label is answered for by the button around it, and a
        // holder by the button inside it.
        const bool answered = answering && (object.IsWithin(answering->object) || answering->object.IsWithin(object));
        // A point with no widget, or one of the same branch on top, ends the search too, but
        // leaves `tappable` false. If strangers cover all the points, `reach` stays empty.
        if (answered || !top || top->object.IsWithin(object) || object.IsWithin(top->object)) {
            sight.reach = point;
            sight.tappable = answered;
            return;
        }
    }
}

Sight ToSight(const VisibleWidget& visible, const std::vector<VisibleWidget>& all) {
    Sight sight{visible.widget->object, visible.text, visible.rect};
    FindReach(sight);
    if (sight.text.empty()) {
        // A button whose labels say "Buy" and "50" gets "Buy 50", in the order of the walk.
        for (const VisibleWidget& other : all) {
            if (!other.text.empty() && other.widget->object.IsWithin(*sight.object)) {
                sight.text += (sight.text.empty() ? "" : " ") + other.text;
            }
        }
    }
    return sight;
}

/// "A/B" is a B somewhere below an A. A pooled thing answers to its name without the number behind it.
bool HasPath(const Object& object, std::string_view path) {
    // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path is the
    // name.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    // "Orc" finds "Orc 12" but not "Orc12": the name has to end at a space.
    if (object.name != name && !(object.name.starts_with(name) && object.name[name.size()] == ' ')) {
        return false;
    }
    // Each ancestor is tried with the rest of the path, so levels between the named ones may be
    // left out.
    for (const Object* above = object.Parent(); above && slash != std::string_view::npos; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return slash == std::string_view::npos;
}

std::vector<Sight> WithReach(std::vector<Sight> sights) {
    for (Sight& sight : sights) {
        // Only the middle is tried here, unlike in `FindReach`, so something covered just there
        // counts as out of reach.
        sight.tappable = IsTappable(sight);
        sight.reach = sight.tappable ? std::optional(sight.rect.Center()) : std::nullopt;
    }
    return sights;
}

} // namespace

std::vector<Sight> GlanceAtInterface() {
    std::vector<Sight> sights;
    for (VisibleWidget& visible : WidgetWalk::Visible()) {
        sights.push_back({visible.widget->object, std::move(visible.text), visible.rect});
    }
    return sights;
}

std::vector<Sight> GlanceAtWorld() {
    std::vector<Sight> sights;
    const Camera* camera = Camera::Main();
    for (const Collider& collider : FindAll<Collider>()) {
        if (!camera || !collider.IsEnabled() || !TappableLayers.Has(collider.object.layer)) {
            continue;
        }
        // A world object becomes a rectangle of no size at its projected centre, which is then
        // also its tap point. If that centre is off screen, the object is left out.
        const Vec2 point = camera->WorldToScreen(collider.WorldBounds().Center()).XY();
        if (camera->PixelRect().Contains(point)) {
            sights.push_back({.object = collider.object, .rect = {point, point}, .inWorld = true});
        }
    }
    return sights;
}

bool IsTappable(const Sight& sight) {
    const Widget* answering = Interface::TapTargetAt(sight.rect.Center());
    return sight.inWorld ? !answering : answering && sight.object->IsWithin(answering->object);
}

std::vector<Sight> SeeInterface() { return WithReach(GlanceAtInterface()); }

std::vector<Sight> SeeWorld() { return WithReach(GlanceAtWorld()); }

std::vector<Sight> See(std::string_view target) {
    const bool byText = target.starts_with('"');
    const std::string wanted = Replace(target, "\"", "");
    const std::vector<VisibleWidget> visible = WidgetWalk::Visible();

    std::vector<Sight> sights;
    for (const VisibleWidget& each : visible) {
        if (byText ? Contains(each.text, wanted) : HasPath(each.widget->object, wanted)) {
            sights.push_back(ToSight(each, visible));
        }
    }
    // World sights carry no text, so a quoted target has nothing to find there.
    if (!byText && sights.empty()) {
        sights = GlanceAtWorld();
        std::erase_if(sights, [&](const Sight& sight) { return !HasPath(*sight.object, wanted); });
        sights = WithReach(std::move(sights));
    }
    // Compares the three flags in turn, true before false: a tappable partial match beats an exact
    // one that cannot be tapped. Equals keep the order of the walk.
    std::ranges::stable_sort(sights, std::greater(), [&](const Sight& sight) {
        return std::tuple(sight.tappable, sight.reach.has_value(), sight.text == wanted);
    });
    return sights;
}

std::string DescribeScreen() {
    std::vector<std::string> controls;
    std::vector<std::string> texts;
    std::vector<std::string> things;
    for (const Sight& sight : SeeInterface()) {
        // A label inside a button is tappable as well, but the button answers for it, so only the
        // button is listed as a control.
        if (const Widget* answering = sight.reach ? Interface::TapTargetAt(*sight.reach) : nullptr;
            answering && &answering->object == sight.object) {
            controls.push_back(sight.object->name);
        }
        if (!sight.text.empty()) {
            texts.push_back(Format("{0}=\"{1}\"", sight.object->name, Replace(sight.text, "\n", " ")));
        }
    }
    for (const Sight& sight : SeeWorld()) {
        things.push_back(sight.object->name);
    }
    return Format("  scene: {0}, at speed {1}\n  controls: {2}\n  texts: {3}\n  in the world: {4}\n",
                  Scenes::ActiveName(), Time::Scale(), Join(controls, " "), Join(texts, " "), Join(things, ", "));
}

} // namespace orsk::driver
