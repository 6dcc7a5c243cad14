#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Image;
class Sprite;

/// The season that the campaign map is dressed in, which operators choose remotely.
class CampaignThemeManager final : public Survivor<CampaignThemeManager> {
public:
    static constexpr const char* REMOTE_CONFIG_KEY = "campaign_theme";
    static constexpr const char* DEFAULT_THEME = "winter";
    static constexpr const char* RESOURCES_PATH_PREFIX = "Campaign/";

    Event<const std::string&> OnThemeChanged;

    const std::string& GetCurrentTheme() const { return currentTheme; }
    void SetTheme(std::string theme, bool clearCache);
    void CheckAndUpdateTheme();
    /// Fetches the remote values, after which the theme follows them.
    static void ForceCheckTheme();

    /// The sprite "Campaign/<theme>/<name>"; null, with a warning, when there is none.
    const Sprite* GetSprite(const std::string& spriteName);
    void ClearCache() { spriteCache.Clear(); }

private:
    void Created() override;
    void Started() override { ForceCheckTheme(); }

    std::string currentTheme = DEFAULT_THEME;
    OrderedMap<std::string, Ref<const Sprite>> spriteCache;
};

/// Base of what follows the theme for as long as it shows.
class CampaignThemeListener : public Component {
    virtual void Apply(const std::string& theme) const = 0;
    void Enabled() final;
    void Disabled() final;
};

/// A picture of the campaign map, and what it shows in winter and in summer.
struct CampaignImageEntry {
    Ref<Image> image;
    Ref<const Sprite> winterSprite;
    Ref<const Sprite> summerSprite;
};

/// Swaps pictures by theme. It minds the case of the theme's name, and takes any that it does not know for winter.
class CampaignImageUpdater final : public CampaignThemeListener {
public:
    std::vector<CampaignImageEntry> imageEntries;

    void UpdateImages(const std::string& theme) const;
    void UpdateImagesNow() const { UpdateImages(CampaignThemeManager::Ensure().GetCurrentTheme()); }

private:
    void Apply(const std::string& theme) const override { UpdateImages(theme); }
};

/// An object of the campaign map, and the themes in which it shows.
struct CampaignThemeObjectEntry {
    Ref<Object> targetObject;
    std::vector<std::string> activeThemes{CampaignThemeManager::DEFAULT_THEME};
};

/// Switches objects on and off by theme, whatever the case of its name.
class CampaignThemeActivator final : public CampaignThemeListener {
public:
    std::vector<CampaignThemeObjectEntry> themeObjects;

    void UpdateObjects(const std::string& theme) const;
    void UpdateObjectsNow() const { UpdateObjects(CampaignThemeManager::Ensure().GetCurrentTheme()); }

private:
    void Apply(const std::string& theme) const override { UpdateObjects(theme); }
};

} // namespace orsk
