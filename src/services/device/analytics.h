#pragma once

#include "engine/base/event.h"

#include <optional>
#include <string>

namespace orsk {

class Archive;

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

/// One line of the analytics file.
struct AnalyticsEvent {
    enum class Kind { Session, Design, Progression, Resource };

    Kind kind = Kind::Design;
    /// Of a resource event, the currency.
    std::string name;
    std::optional<double> value;
    ProgressionStatus status = ProgressionStatus::Start;
    ResourceFlow flow = ResourceFlow::Source;
    std::string itemType;
    std::string itemId;

    /// Only those that the kind uses.
    void Fields(Archive& a);
};

/// Reports how the game is played: `Services().Events().Design("CORE:GAME_START")`.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Marks the start of a session, once a run. Events that come before it count all the same.
    void Start();
    void Design(std::string name, std::optional<double> value = {});
    void Progression(ProgressionStatus status, std::string name);
    void Resource(ResourceFlow flow, std::string currency, double amount, std::string itemType, std::string itemId);

    Event<const AnalyticsEvent&> OnSent;

private:
    virtual void Record(const AnalyticsEvent& event) = 0;
    void Send(const AnalyticsEvent& event);

    bool started = false;
};

/// Analytics that never leave the machine: a JSON object a line. A file that has reached `limit` bytes becomes
/// "<path>.old", in place of the one before.
std::shared_ptr<Analytics> AnalyticsInFile(std::string path, std::size_t limit = 1 << 20);

} // namespace orsk
