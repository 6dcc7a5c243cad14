/*
 * Reads the settings for the save file from the game's content, lets the environment replace the
 * password, and registers the asset type.
 */
#include "core/save/save_settings.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"

#include <cstdlib>

namespace orsk {

void NewPlayerKit::Fields(Archive& a) {
    a("towers", towers)("spell", spell)("hero", hero)("resources", resources);
    a("bossRushKeys", bossRushKeys)("chestSlots", chestSlots);
}

std::string SaveSettings::Password() const {
    const char* given = std::getenv("ORSKALDIA_SAVE_PASSWORD");
    // A variable that is set but empty counts as not set. SaveStore asks once, in its constructor,
    // so a later change does not reach that store.
    return given && *given ? given : password;
}

void SaveSettings::Fields(Archive& a) { a.Require("password", password).Require("newPlayer", newPlayer); }

void RegisterSaveAssets(AssetTypes& types) {
    types.Add<SaveSettings>();
    // SaveStore looks the asset up by this same name, so the two must change together.
    types.Require<SaveSettings>("SaveSettings");
}

} // namespace orsk
