#include "driver/report.h"

#include "driver/session.h"
#include "engine/application.h"
#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/renderer.h"

namespace orsk::driver {
namespace {

struct WidgetRow {
    std::string name;
    std::string text;
    /// Left, top, width and height in pixels, as on a screenshot.
    std::array<int, 4> rect;
    bool tappable;

    void Fields(Archive& a) { a("name", name)("text", text)("rect", rect)("tappable", tappable); }
};

struct Stats {
    std::string scene;
    int objects;
    DrawStats drawn;
    int errors;

    void Fields(Archive& a) {
        a("scene", scene)("objects", objects)("draw_calls", drawn.drawCalls)("triangles", drawn.triangles)("errors",
                                                                                                           errors);
    }
};

} // namespace

std::string InterfaceReport() {
    std::vector<WidgetRow> rows;
    for (const Sight& sight : SeeInterface()) {
        const Rect& rect = sight.rect;
        rows.push_back({sight.object->name,
                        sight.text,
                        {RoundToInt(rect.min.x), RoundToInt(App().screenSize.y - rect.max.y), RoundToInt(rect.Width()),
                         RoundToInt(rect.Height())},
                        sight.tappable});
    }
    return ToJson(rows);
}

std::string StatsReport(Session& session) {
    return ToJson(Stats{Scenes::ActiveName(), PerRun<World>().ObjectCount(), session.Draw(), session.ErrorCount()});
}

} // namespace orsk::driver
