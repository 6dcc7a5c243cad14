/*
 * Turns the game's reports into events and appends each to a local file as a line of JSON. The
 * public methods fill in an `AnalyticsEvent` and pass it to `Send`, which has `Record` store it
 * and then tells the listeners of `OnSent`.
 */
#include "services/device/analytics.h"

#include "engine/data/json.h"
#include "engine/time/clock.h"

#include <cstdio>

namespace orsk {
namespace {

class AnalyticsFile final : public Analytics {
public:
    AnalyticsFile(std::string file, std::size_t sizeLimit) : path(std::move(file)), limit(sizeLimit) { Open(); }

private:
    struct Line {
        std::string time;
        AnalyticsEvent event;

        // The event's fields go into the same object as the time, not into a nested one.
        void Fields(Archive& a) { event.Fields(a("time", time)); }
    };

    void Open() { stream.reset(std::fopen(path.c_str(), "ae")); }

    void Record(const AnalyticsEvent& event) override {
        const std::string line = ToJson(Line{Clock::UtcNow().ToString(DateTime::Iso), event}) + "\n";
        // A line that would pass the limit starts a new file and is never split. At 1,048,500
        // bytes, a line of 100 goes over the default 1,048,576.
        if (stream && std::ftell(stream.get()) + line.size() > limit) {
            // Renamed before reopening, so that `Open` finds no file at the path and creates one.
            std::rename(path.c_str(), (path + ".old").c_str());
            Open();
        }
        // Flushed at every event, so that a crash later does not lose lines held in the buffer.
        const bool written = stream && std::fputs(line.c_str(), stream.get()) >= 0 && std::fflush(stream.get()) == 0;
        // The flag is set only on a failure. Later events are still tried, but no second warning
        // is logged.
        if (!written && !std::exchange(warned, true)) {
            Log::Warning("[Analytics] Cannot write to {0}; events are being dropped.", path);
        }
    }

    std::string path;
    std::size_t limit;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream{nullptr, std::fclose};
    bool warned = false;
};

} // namespace

void AnalyticsEvent::Fields(Archive& a) {
    a("kind", kind)("name", name);
    if (value) {
        a("value", value);
    }
    // Status and flow have defaults that look like real values, so they are written only for the
    // kinds that use them.
    if (kind == Kind::Progression) {
        a("status", status);
    } else if (kind == Kind::Resource) {
        a("flow", flow)("itemType", itemType)("itemId", itemId);
    }
}

void Analytics::Start() {
    if (!std::exchange(started, true)) {
        Send({.kind = AnalyticsEvent::Kind::Session, .name = "start"});
    }
}

void Analytics::Design(std::string name, std::optional<double> value) {
    Send({.name = std::move(name), .value = value});
}

void Analytics::Progression(ProgressionStatus status, std::string name) {
    Send({.kind = AnalyticsEvent::Kind::Progression, .name = std::move(name), .status = status});
}

void Analytics::Resource(ResourceFlow flow, std::string currency, double amount, std::string itemType,
                         std::string itemId) {
    Send({.kind = AnalyticsEvent::Kind::Resource,
          .name = std::move(currency),
          .value = amount,
          .flow = flow,
          .itemType = std::move(itemType),
          .itemId = std::move(itemId)});
}

void Analytics::Send(const AnalyticsEvent& event) {
    // `Record` returns nothing, so listeners hear of an event even when it could not be written.
    Record(event);
    OnSent(event);
}

std::shared_ptr<Analytics> AnalyticsInFile(std::string path, std::size_t limit) {
    return std::make_shared<AnalyticsFile>(std::move(path), limit);
}

} // namespace orsk
