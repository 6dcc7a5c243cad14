#pragma once

#include "core/resources/resource_type.h"
#include "engine/data/asset.h"

namespace orsk {

class AssetTypes;

/// What a new player starts with. An id that no definition has is passed over.
struct NewPlayerKit {
    std::vector<std::string> towers;
    std::string spell;
    std::string hero;
    std::vector<ResourceSaveData> resources;
    int bossRushKeys = 0;
    int chestSlots = 0;

    void Fields(Archive& a);
};

/// How the save file is protected, and what a new one holds. The asset is "SaveSettings".
class SaveSettings final : public Asset {
public:
    NewPlayerKit newPlayer;

    /// The environment's ORSKALDIA_SAVE_PASSWORD, or else the content's. It must never reach the log.
    std::string Password() const;

    void Fields(Archive& a) override;

private:
    std::string password;
};

void RegisterSaveAssets(AssetTypes& types);

} // namespace orsk
