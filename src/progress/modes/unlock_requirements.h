#pragma once

namespace orsk {

/// The player levels at which features open. Operators can move them, so each is read afresh at every call.
class UnlockRequirements {
public:
    static constexpr int DefaultBossRushLevel = 4;
    static constexpr int DefaultEndlessLevel = 6;
    static constexpr int DefaultConverterLevel = 19;
    static constexpr int DefaultOfflineGeneratorLevel = 3;

    static int BossRushLevel();
    static int EndlessLevel();
    static int ConverterLevel();
    static int OfflineGeneratorLevel();

    static bool IsUnlockedBossRush() { return HasReached(BossRushLevel()); }
    static bool IsUnlockedEndless() { return HasReached(EndlessLevel()); }
    static bool IsUnlockedConverter() { return HasReached(ConverterLevel()); }
    static bool IsUnlockedOfflineGen() { return HasReached(OfflineGeneratorLevel()); }

private:
    static bool HasReached(int level);
};

} // namespace orsk
