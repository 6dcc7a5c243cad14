#pragma once

#include "core/definitions/entity_type.h"

#include <string_view>

namespace orsk {

enum class UpgradeResult { Success, InsufficientResources, MaxLevel, EntityNotFound, NoUpgradeStages };

/// Pays for and applies the next upgrade of an owned copy.
class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;

    virtual UpgradeResult TryUpgradeInstance(std::string_view instanceID, EntityType type) = 0;
    /// Upgrades the equipped instance of a definition, or else its first unlocked one.
    virtual UpgradeResult TryUpgrade(std::string_view entityID, EntityType type) = 0;
    virtual bool CanUpgrade(std::string_view instanceID, EntityType type) const = 0;
};

/// Raises an owned tower or spell by one level: it charges the instance's `NextStage`, applies it and saves.
/// A failure changes nothing. A scene without a wallet can pay for nothing: that is logged as an error.
class UpgradeService final : public IUpgradeService {
public:
    UpgradeResult TryUpgradeInstance(std::string_view instanceID, EntityType type) override;
    UpgradeResult TryUpgrade(std::string_view entityID, EntityType type) override;
    bool CanUpgrade(std::string_view instanceID, EntityType type) const override;
};

} // namespace orsk
