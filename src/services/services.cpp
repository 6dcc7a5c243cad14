/*
 * Opens each service on first use and keeps it in a tuple slot chosen by its interface type.
 * Accessors go through one helper, which builds a service only if its slot is empty; the online
 * ones draw in the shared database worker as they are built. Each frame steps the worker and the
 * house adverts, if they are open. Settings are read while services open, so they have to be in
 * place before the first accessor is called.
 */
#include "services/services.h"

#include "engine/application.h"
#include "engine/math/random.h"
#include "services/device/analytics.h"
#include "services/device/house_adverts.h"
#include "services/device/links.h"
#include "services/device/local_notifications.h"
#include "services/device/screen_rotation.h"
#include "services/device/vibrator.h"
#include "services/online/database_worker.h"
#include "services/online/embedded_services.h"
#include "services/storage/crypto.h"
#include "services/storage/json_file.h"
#include "services/storage/preferences.h"

namespace orsk {

std::string DataPath(std::string_view name) { return Format("{0}/{1}", App().dataDir, name); }

ServiceHub::ServiceHub() : System(Phase::Services) {}

// A service given through Provide fills the same slot, so `make` is then never run. `make` may
// open other services, as Store does with Worker and Remote, but must not lead back to its own,
// whose slot is still empty.
template <class Interface, class Make> Interface& ServiceHub::Open(Make make) {
    std::shared_ptr<Interface>& service = std::get<std::shared_ptr<Interface>>(opened);
    if (!service) {
        service = make();
    }
    return *service;
}

// Looks into the slots without Open, so that a frame never creates a service nobody has asked for.
void ServiceHub::Step() {
    if (const auto& worker = std::get<std::shared_ptr<DatabaseWorker>>(opened)) {
        worker->Step();
    }
    if (const auto& adverts = std::get<std::shared_ptr<HouseAdverts>>(opened)) {
        adverts->Step();
    }
}

Preferences& ServiceHub::Prefs() {
    return Open<Preferences>([] { return std::make_shared<Preferences>(DataPath("preferences.json")); });
}

const std::string& ServiceHub::DeviceId() {
    const std::string path = DataPath("device.json");
    if (deviceId.empty()) {
        deviceId = ReadJsonFile<std::string>(path).value_or("");
    }
    if (deviceId.empty()) {
        // Alone in its world, a seeded run repeats this too. Games that share one must differ whatever their seeds.
        constexpr int Digits = 32;
        // With the default settings this is true and the id comes from the game's random numbers;
        // naming a services file, or switching lockStep off, makes it false.
        const bool repeats = settings.lockStep && settings.servicesFile.empty();
        deviceId = repeats ? RandomStream(Random()).Hex(Digits) : UnpredictableHex(Digits);
        WriteJsonFile(path, deviceId);
    }
    return deviceId;
}

DatabaseWorker& ServiceHub::Worker() {
    return Open<DatabaseWorker>([this] {
        const std::string& shared = settings.servicesFile;
        // The path is settled when the worker opens; changing servicesFile afterwards has no
        // effect on it.
        return std::make_shared<DatabaseWorker>(shared.empty() ? DataPath("services.db") : shared, settings);
    });
}

DocumentStore& ServiceHub::Documents() {
    return Open<DocumentStore>([this] { return EmbeddedDocuments(Worker()); });
}

RemoteValues& ServiceHub::Remote() {
    return Open<RemoteValues>([this] { return EmbeddedRemoteValues(Worker()); });
}

GameBackend& ServiceHub::Backend() {
    return Open<GameBackend>([this] { return EmbeddedBackend(Worker()); });
}

PlayerIdentity& ServiceHub::SignIn() {
    return Open<PlayerIdentity>([this] { return EmbeddedIdentity(Worker(), DeviceId()); });
}

Analytics& ServiceHub::Events() {
    return Open<Analytics>([] { return AnalyticsInFile(DataPath("analytics.jsonl")); });
}

LocalNotifications& ServiceHub::Notifications() {
    return Open<LocalNotifications>([] { return NotificationsInFile(DataPath("notifications.json")); });
}

AppStore& ServiceHub::Store() {
    return Open<AppStore>([this] { return EmbeddedAppStore(Worker(), Remote()); });
}

Links& ServiceHub::Browser() {
    return Open<Links>([] { return std::make_shared<Links>(); });
}

RewardedAdverts& ServiceHub::Adverts() {
    // The house adverts are not stored in this slot, so a provider given later takes over at the
    // next call.
    const auto& provided = std::get<std::shared_ptr<RewardedAdverts>>(opened);
    return provided ? *provided : HouseAdvert();
}

HouseAdverts& ServiceHub::HouseAdvert() {
    return Open<HouseAdverts>([] { return std::make_shared<HouseAdverts>(); });
}

Vibrator& ServiceHub::Vibration() {
    return Open<Vibrator>([] { return std::make_shared<Vibrator>(); });
}

ScreenRotation& ServiceHub::Rotation() {
    return Open<ScreenRotation>([] { return std::make_shared<ScreenRotation>(); });
}

} // namespace orsk
