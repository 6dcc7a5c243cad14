/*
 * Answers a script's questions about the state of the game as text. The interface, the save and
 * the statistics come out as JSON through each type's `Fields`, and the digest as one line by
 * which two runs can be compared. The save reports read the file, whereas the digest takes the
 * record in memory, so the two can differ until the game saves.
 */
#include "driver/report.h"

#include "core/save/meta_save_manager.h"
#include "core/save/save_store.h"
#include "driver/session.h"
#include "engine/application.h"
#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "platform/renderer.h"
#include "services/storage/crypto.h"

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

    // The draw counts are written flat, beside the others, and not as an object of their own.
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

// Copies the memory as it lies, so `T` has to be plain data: a pointer or padding bytes could make
// equal states differ.
template <class T> void AppendBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Names, activation and poses, bit for bit and in the order of the children.
void AppendTree(std::string& bytes, const Object& object) {
    // The closing zero and the child count keep different trees apart. Without them, a name could
    // run into the bytes after it, and a child would read like a sibling.
    bytes.append(object.name).push_back('\0');
    AppendBytes(bytes, object.IsActiveSelf());
    AppendBytes(bytes, object.LocalPose());
    AppendBytes(bytes, object.ChildCount());
    for (int child = 0; child < object.ChildCount(); ++child) {
        AppendTree(bytes, object.Child(child));
    }
}

// Twelve hex digits are 48 bits, plenty to show that two runs differ while the line stays
// readable.
std::string ShortDigest(std::string_view bytes) { return Sha256Hex(bytes).substr(0, 12); }

} // namespace

std::string InterfaceReport() {
    std::vector<WidgetRow> rows;
    for (const Sight& sight : SeeInterface()) {
        const Rect& rect = sight.rect;
        // The engine's y grows upwards, so the top edge comes from `max.y`: on a screen 720 high,
        // 700 becomes 20.
        rows.push_back({sight.object->name,
                        sight.text,
                        {RoundToInt(rect.min.x), RoundToInt(App().screenSize.y - rect.max.y), RoundToInt(rect.Width()),
                         RoundToInt(rect.Height())},
                        sight.tappable});
    }
    return ToJson(rows);
}

std::string SaveReport() { return ToJson(ReadSave()); }

// The path is a JSON pointer without its first slash. In `{"a":["x","y"]}`, `a/0` gives x without
// quotes and `a` gives 2, the size. A path that leads nowhere gives `absent`, but an unreadable
// save still throws `Stuck`.
std::string SavedValue(const std::string& path) {
    try {
        const nlohmann::json value = nlohmann::json::parse(SaveReport()).at(nlohmann::json::json_pointer('/' + path));
        return value.is_string() ? value.get<std::string>()
                                 : (value.is_structured() ? ToText(value.size()) : value.dump());
    } catch (const nlohmann::json::exception&) {
        return "absent";
    }
}

std::string DigestReport() {
    std::string tree;
    AppendTree(tree, PerRun<World>().Root());
    std::string chance;
    // Drawn from copies, so that asking for a digest does not advance the game's own streams and
    // change what follows.
    AppendBytes(chance, RandomStream(Random()).Bits());
    AppendBytes(chance, RandomStream(CosmeticRandom()).Bits());
    return Format("frame {0} clock {1} scene {2} objects {3} tree {4} save {5} random {6}", Time::Frame(),
                  Clock::UtcNow().Ticks(), Scenes::ActiveName(), PerRun<World>().ObjectCount(), ShortDigest(tree),
                  FindPlayerSave() ? ShortDigest(ToJson(PlayerSave())) : "none", ShortDigest(chance));
}

std::string StatsReport(Session& session) {
    // Braces evaluate in order, so the errors are counted after the drawing and take in those it
    // raised.
    return ToJson(Stats{Scenes::ActiveName(), PerRun<World>().ObjectCount(), session.Draw(), session.ErrorCount()});
}

} // namespace orsk::driver
