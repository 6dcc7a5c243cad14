#pragma once

#include "core/pools/object_pool.h"
#include "core/stats/status_effect_type.h"
#include "engine/math/color.h"
#include "engine/scene/singleton.h"

namespace orsk {

class DrawList;
class Sprite;
class TextLayout;
enum class TextStyle;

/// A number or a word that pops up, drifts away and fades. There is one for each hit, so it is no widget and has no
/// update: its look follows from its age, when it is drawn.
class FloatingText final : public Component, public IPoolable {
public:
    explicit FloatingText(TextStyle textStyle) : style(textStyle) {}

    std::string text;
    Color color;
    Ref<const Sprite> icon;
    /// Where it appears, in canvas units.
    Vec2 start;

    void Setup(std::string_view content, Color textColor, StatusEffectType type);
    bool HasFaded() const;
    /// `lines` is only room to work in.
    void Draw(DrawList& list, TextLayout& lines) const;

    void OnGetFromPool() override { shownAt = Time::PreciseNow(); }
    void OnReturnToPool() override {}

private:
    float Age() const { return static_cast<float>(Time::PreciseNow() - shownAt); }

    TextStyle style;
    float sway = 0;
    double shownAt = 0;
};

/// Shows damage numbers and status words over points of the world.
class FloatingTextSpawner final : public Singleton<FloatingTextSpawner> {
public:
    std::string poolKey = "FloatingText";
    std::string statusEffectPoolKey = "StatusText";

    void ShowFloatingText(Vec3 worldPosition, float amount, StatusEffectType type, bool isCritical);
    void ShowFloatingTextWithText(Vec3 worldPosition, std::string_view inputText, Color inputColor);
    void DespawnAllFloatingTexts() { DespawnOldest(Count(shown)); }

    /// The oldest first.
    const std::vector<Ref<FloatingText>>& Shown() const { return shown; }

private:
    void Update() override;
    /// Null when the pool gives nothing.
    FloatingText* Spawn(std::string_view key, Vec3 worldPosition);
    void DespawnOldest(int count);

    std::vector<Ref<FloatingText>> shown;
};

/// Adds the spawner, the canvas that draws its texts, and its two pools to the scene's.
void BuildFloatingTexts();

// The templates of the two pools.
void BuildDamageText(Object& root);
void BuildStatusText(Object& root);

} // namespace orsk
