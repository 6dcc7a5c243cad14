#pragma once

#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Label;
class PriceButton;
class RerollOfferPanel;
class ResourceTypeSO;

/// The price of a reroll, until remote values say otherwise: the asset "Reroll".
class RerollConfig final : public Asset {
public:
    Ref<const ResourceTypeSO> rerollCostResource;
    int defaultRerollCost = 100;
    int defaultMaxRerollsPerSession = 3;
    /// The shop's product that is offered to a player who cannot pay.
    std::string offerProductID = "diamonds_100";

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

enum class RerollFailureReason { Success, LimitReached, InsufficientResources };

/// Counts and pays for the rerolls of one hand.
class RerollManager final : public Singleton<RerollManager> {
public:
    explicit RerollManager(const RerollConfig& defaults);

    /// With the count and the most.
    Event<int, int> OnRerollCountChanged;
    Event<bool> OnRerollAvailabilityChanged;

    bool TryReroll();
    /// For a new hand. The card hand calls it as it deals one.
    void ResetSession();
    bool CanReroll() const { return GetRerollFailureReason() == RerollFailureReason::Success; }
    RerollFailureReason GetRerollFailureReason() const;
    int GetRemainingRerolls() const { return Max(maxRerollsPerSession - currentRerollCount, 0); }
    int GetCurrentRerollCost() const { return currentRerollCost; }
    int GetMaxRerollsPerSession() const { return maxRerollsPerSession; }
    const std::string& GetOfferProductID() const { return config->offerProductID; }
    const ResourceTypeSO* GetRerollCostResource() const { return config->rerollCostResource; }

private:
    void Started() override;
    void ApplyRemoteValues();
    void SetCount(int count);

    Ref<const RerollConfig> config;
    int currentRerollCount = 0;
    int currentRerollCost;
    int maxRerollsPerSession;
};

/// The button under the hand. It stays pressable for a player who cannot pay, who is then made an offer.
class RerollButtonUI final : public Component {
public:
    Ref<PriceButton> rerollButton;
    /// What the player holds, and how many rerolls are left.
    Ref<Label> walletText;
    Ref<Label> remainingText;

    void RefreshUI();

private:
    void Created() override;
    void Enabled() override { RefreshUI(); }
    void Disabled() override { CloseOfferPanel(); }
    void HandleClick();
    void ShowOfferPanel();
    void CloseOfferPanel() const;

    Ref<RerollOfferPanel> activeOfferPanel;
};

/// Hidden until the hand shows it.
RerollButtonUI& AddRerollButton(Object& parent);

} // namespace orsk
