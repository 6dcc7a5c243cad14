#pragma once

#include "support/engine_test.h"

namespace orsk {

/// An engine with the shipped content loaded, and no scene.
class ContentTest : public EngineTest {
protected:
    void SetUp() override { LoadShippedContent(); }

    /// Needed again after `RestartEngine`.
    static void LoadShippedContent();
};

} // namespace orsk
