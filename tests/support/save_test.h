#pragma once

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "support/content_test.h"

namespace orsk {

/// The shipped content, the save manager and the wallet, with a new player's record loaded and no scene.
class SaveTest : public ContentTest {
protected:
    void SetUp() override {
        LoadShippedContent();
        MetaSaveManager::EnsureLoaded();
    }

    /// Quits, and loads whatever was saved.
    void Relaunch() {
        RestartEngine();
        SaveTest::SetUp();
    }

    static ResourceManager& Wallet() { return *ResourceManager::Instance(); }
    static int Held(std::string_view id) { return Wallet().GetResourceAmount(Wallet().GetByID(id)); }
    static void Give(std::string_view id, int amount) { Wallet().Earn(Wallet().GetByID(id), amount); }
};

} // namespace orsk
