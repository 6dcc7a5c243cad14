#pragma once

#include "engine/scene/system.h"

#include <memory>
#include <string>
#include <tuple>

namespace orsk {

class Analytics;
class AppStore;
class DatabaseWorker;
class DocumentStore;
class GameBackend;
class HouseAdverts;
class Links;
class LocalNotifications;
class PlayerIdentity;
class Preferences;
class RemoteValues;
class RewardedAdverts;
struct ScreenRotation;
struct Vibrator;

/// How the services run. Set these before the first service is used.
struct ServiceSettings {
    /// The file of the online world; games that name the same one share it. Empty: one in the data folder.
    std::string servicesFile;
    /// Every answer arrives in the very next frame, which waits for it, so that a seeded run repeats itself.
    /// A game that a person plays switches this off.
    bool lockStep = true;
    /// How long a call waits for another game's lock on the services file before it fails.
    int lockTimeoutMilliseconds = 2000;
};

/// The device's and the online services, each opened in the data folder at its first use:
/// `Services().Prefs().GetInt("BaseMoney")`. Include the header of the service that you call.
class ServiceHub final : public System {
public:
    ServiceHub();

    ServiceSettings settings;

    // ---- services/storage
    Preferences& Prefs();
    /// Stays the same for as long as the data folder does.
    const std::string& DeviceId();

    // ---- services/online
    DocumentStore& Documents();
    RemoteValues& Remote();
    GameBackend& Backend();
    PlayerIdentity& SignIn();

    // ---- services/device
    Analytics& Events();
    LocalNotifications& Notifications();
    AppStore& Store();
    Links& Browser();
    RewardedAdverts& Adverts();
    /// What `Adverts` shows unless another provider was given; for the screen that draws it.
    HouseAdverts& HouseAdvert();
    ScreenRotation& Rotation();
    Vibrator& Vibration();

    /// Puts another implementation, such as a hosted one, behind an interface that has not been used yet.
    template <class Interface> void Provide(std::shared_ptr<Interface> service) {
        std::get<std::shared_ptr<Interface>>(opened) = std::move(service);
    }

private:
    void Step() override;
    DatabaseWorker& Worker();
    template <class Interface, class Make> Interface& Open(Make make);

    template <class... T> using Slots = std::tuple<std::shared_ptr<T>...>;
    Slots<Analytics, AppStore, DatabaseWorker, DocumentStore, GameBackend, HouseAdverts, Links, LocalNotifications,
          PlayerIdentity, Preferences, RemoteValues, RewardedAdverts, ScreenRotation, Vibrator>
        opened;
    std::string deviceId;
};

inline ServiceHub& Services() { return PerRun<ServiceHub>(); }

/// The path of a file in the data folder.
std::string DataPath(std::string_view name);

} // namespace orsk
