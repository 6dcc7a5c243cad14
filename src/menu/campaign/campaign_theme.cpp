/*
 * Keeps the name of the campaign's current theme, which remote config supplies, and passes it to
 * whatever has to change with it. The manager checks the config when created and after each fetch,
 * and raises OnThemeChanged for a new name. Listeners apply the theme when enabled and on each
 * change, by swapping sprites or by switching objects on and off.
 */
#include "menu/campaign/campaign_theme.h"

#include "engine/draw/sprite.h"
#include "engine/text/log.h"
#include "engine/text/strings.h"
#include "engine/ui/graphics.h"
#include "progress/online/remote_config_manager.h"

#include <algorithm>

namespace orsk {

void CampaignThemeManager::Created() {
    CheckAndUpdateTheme();
    RemoteConfigManager::OnConfigFetched.Add(*this, &CampaignThemeManager::CheckAndUpdateTheme);
}

// Only starts a fetch; the theme changes later, when OnConfigFetched brings CheckAndUpdateTheme
// round.
void CampaignThemeManager::ForceCheckTheme() { RemoteConfigManager::FetchDataAsync(); }

void CampaignThemeManager::CheckAndUpdateTheme() {
    const std::string remote = RemoteConfigManager::GetString(REMOTE_CONFIG_KEY, DEFAULT_THEME);
    // An empty remote value counts as the default theme. The same name as before raises no event
    // and keeps the cache.
    if (std::string theme = remote.empty() ? DEFAULT_THEME : remote; theme != currentTheme) {
        SetTheme(std::move(theme), true);
    }
}

void CampaignThemeManager::SetTheme(std::string theme, bool clearCache) {
    // Set before the event, so a handler that calls GetSprite already gets the new theme's
    // picture.
    currentTheme = std::move(theme);
    if (clearCache) {
        ClearCache();
    }
    OnThemeChanged(currentTheme);
}

const Sprite* CampaignThemeManager::GetSprite(const std::string& spriteName) {
    if (spriteName.empty()) {
        Log::Warning("[CampaignThemeManager] Sprite name is null or empty.");
        return nullptr;
    }
    // The theme is part of the key, as in "winter_tree", so pictures of several themes can share
    // the cache when SetTheme does not clear it.
    const std::string key = currentTheme + "_" + spriteName;
    if (const auto* cached = spriteCache.Find(key)) {
        return *cached;
    }
    // The theme comes from outside, and must not lead out of its own folder.
    const bool plain = currentTheme.find_first_of("/\\") == std::string::npos && !Contains(currentTheme, "..");
    const std::string path = RESOURCES_PATH_PREFIX + currentTheme + "/" + spriteName;
    const Sprite* sprite = plain ? Assets::Find<Sprite>(path) : nullptr;
    if (sprite) {
        // Only sprites that were found are kept; a missing one is looked up and warned about at
        // every call.
        spriteCache[key] = sprite;
    } else {
        Log::Warning("[CampaignThemeManager] Sprite not found at path: {0}", path);
    }
    return sprite;
}

void CampaignThemeListener::Enabled() {
    CampaignThemeManager& themes = CampaignThemeManager::Ensure();
    themes.OnThemeChanged.Add(*this, &CampaignThemeListener::Apply);
    // The theme may have changed while this was disabled and not listening.
    Apply(themes.GetCurrentTheme());
}

void CampaignThemeListener::Disabled() {
    // Uses Instance and not Ensure, so that disabling a listener does not create a manager when
    // there is none.
    if (CampaignThemeManager* themes = CampaignThemeManager::Instance()) {
        themes->OnThemeChanged.RemoveAll(*this);
    }
}

void CampaignImageUpdater::UpdateImages(const std::string& theme) const {
    if (theme != "winter" && theme != "summer") {
        Log::Warning("[CampaignImageUpdater] Unknown theme '{0}', using winter sprite as fallback.", theme);
    }
    // Any theme but "summer" takes the winter sprite. An entry without the sprite it needs keeps
    // the picture it has.
    for (const CampaignImageEntry& entry : imageEntries) {
        if (const Sprite* sprite = theme == "summer" ? entry.summerSprite : entry.winterSprite) {
            entry.image->SetSprite(sprite);
        } else {
            Log::Warning("[CampaignImageUpdater] No sprite assigned for theme '{0}'. Keeping current sprite.", theme);
        }
    }
}

void CampaignThemeActivator::UpdateObjects(const std::string& theme) const {
    for (const CampaignThemeObjectEntry& entry : themeObjects) {
        // One matching name is enough, whatever its case. An entry with an empty list is switched
        // off in every theme.
        entry.targetObject->SetActive(std::ranges::any_of(
            entry.activeThemes, [&](const std::string& name) { return EqualsIgnoringCase(name, theme); }));
    }
}

} // namespace orsk
