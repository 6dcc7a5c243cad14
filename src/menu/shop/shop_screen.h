#pragma once

namespace orsk {

struct HomeScreen;

/// Makes the shop, the two timed shops, the key chests and the adverts, with the home screen's ways into them.
void BuildShop(const HomeScreen& home);

} // namespace orsk
