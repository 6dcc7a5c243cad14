#pragma once

namespace orsk {

class Problems;
class ResourceTypeSO;

/// For a content row that is paid straight into the wallet: reports an amount below 1, and a resource that would lie
/// there unused because it only stands for something else.
void CheckWalletReward(const ResourceTypeSO& resource, int amount, Problems& problems);

} // namespace orsk
