#include "driver/report.h"

#include "core/save/save_store.h"
#include "driver/session.h"
#include "engine/application.h"
#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/renderer.h"

#include <nlohmann/json.hpp>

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

/// From the file, so that a script sees what a relaunch would.
PlayerSaveData ReadSave() {
    Result<PlayerSaveData> record = SaveStore().Read(Encryption::Aes);
    if (!record) {
        throw Stuck("the save cannot be read: " + record.Error());
    }
    return std::move(*record);
}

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

std::string SaveReport() { return ToJson(ReadSave()); }

std::string SavedValue(const std::string& path) {
    try {
        const nlohmann::json value = nlohmann::json::parse(SaveReport()).at(nlohmann::json::json_pointer('/' + path));
        return value.is_string() ? value.get<std::string>()
                                 : (value.is_structured() ? ToText(value.size()) : value.dump());
    } catch (const nlohmann::json::exception&) {
        return "absent";
    }
}

std::string StatsReport(Session& session) {
    return ToJson(Stats{Scenes::ActiveName(), PerRun<World>().ObjectCount(), session.Draw(), session.ErrorCount()});
}

} // namespace orsk::driver
