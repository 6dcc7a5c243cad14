/*
 * Declares the two ways to raise a warning: a system with one dialog per panel, and a single
 * dialog for text that the caller composes. In the first, a `Message` turns a `WarningId` and its
 * arguments into finished text, and a thin method for each panel passes that on to one private
 * `Show`. The variants ending in `Custom` skip the table and take the text as it is.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "widgets/warnings/warning_dialog.h"

namespace orsk {

// The values are positions in the table of default texts, so a new one must be inserted at the
// same place in both.
enum class WarningId {
    EmptyCollectionChooseOne,
    NotEnoughResources,
    AlreadyOpenBox,
    NotEnoughDiamond,
    DifficultyLocked,
    MustFullyEquipCollection,
    // This and the next two read the same, with the level in the slot: `LockedEndlessLevel` with 6
    // gives "It's locked! You unlock at level: 6".
    LockedBossRushLevel,
    LockedEndlessLevel,
    OpensAtConverterLevel,
    DailySummonLimitReached,
    // Its slot takes the name of what is lacking, unlike `NotEnoughResources`, which has no slot.
    NotEnoughSpecificResourceToSummon,
    NotEnoughShards,
    NotEnoughEnergy,
    LockedOfflineGeneratorLevel,
    Locked,
    Custom,
};

/// The game's warning pop-up, with a panel for each family of screens. A new warning takes the place of the last.
///
///     Warnings().ShowLockedPanel({WarningId::LockedEndlessLevel, 6});
class BetterWarningSystem final : public Survivor<BetterWarningSystem> {
public:
    using WarningId = orsk::WarningId;

    /// A warning's built-in text, with its slots filled.
    struct Message {
        // Not explicit, so that callers can write the id and its arguments in braces where a
        // `Message` is expected. The text is formatted right here, and later changes to the
        // arguments do not affect it.
        template <class... Args>
        Message(WarningId id, const Args&... arguments) : text(Format(DefaultText(id), arguments...)) {}
        std::string text;
    };

    // Applies from the next warning on, as `Show` copies it into the panel it opens.
    WarningMotion motion;

    void ShowKaynakYetersizPanel(const Message& message) { Show(Panel::KaynakYetersiz, message.text); }
    void ShowCollectionPanel(const Message& message) { Show(Panel::Collection, message.text); }
    void ShowCampaingPanel(const Message& message) { Show(Panel::Campaing, message.text); }
    void ShowShardPanel(const Message& message) { Show(Panel::Shard, message.text); }
    void ShowJustTextPanel(const Message& message) { Show(Panel::JustText, message.text); }
    void ShowSummonPanel(const Message& message) { Show(Panel::Summon, message.text); }
    void ShowHeroPanel(const Message& message) { Show(Panel::Hero, message.text); }
    void ShowTowerPanel(const Message& message) { Show(Panel::Tower, message.text); }
    void ShowLockedPanel(const Message& message) { Show(Panel::Locked, message.text); }

    // The text is not formatted, so braces in it appear as they are.
    void ShowKaynakYetersizPanelCustom(std::string_view text) { Show(Panel::KaynakYetersiz, text); }
    void ShowCollectionPanelCustom(std::string_view text) { Show(Panel::Collection, text); }
    void ShowCampaingPanelCustom(std::string_view text) { Show(Panel::Campaing, text); }
    void ShowShardPanelCustom(std::string_view text) { Show(Panel::Shard, text); }
    void ShowJustTextPanelCustom(std::string_view text) { Show(Panel::JustText, text); }
    void ShowSummonPanelCustom(std::string_view text) { Show(Panel::Summon, text); }
    void ShowHeroPanelCustom(std::string_view text) { Show(Panel::Hero, text); }
    void ShowTowerPanelCustom(std::string_view text) { Show(Panel::Tower, text); }
    void ShowLockedPanelCustom(std::string_view text) { Show(Panel::Locked, text); }

    // With false the panels close at once instead of shrinking.
    void HideAll(bool withAnim);
    /// Whether any of its panels is on screen.
    bool IsShowing() const;
    // Static, so a button inside a panel can close it without knowing the system or which panel it
    // is in.
    static void CloseThisPanel(const Object& anyChildInsidePanel);

private:
    // The values index both `panels` and the table of titles and icons, so the order matters.
    enum class Panel { KaynakYetersiz, Collection, Campaing, Shard, JustText, Summon, Hero, Tower, Locked };

    static std::string DefaultText(WarningId id);
    void Show(Panel panel, std::string_view message);

    /// Each is built when it is first needed.
    std::array<Ref<WarningDialog>, EnumNames<Panel>().size()> panels;
};

inline BetterWarningSystem& Warnings() { return BetterWarningSystem::Ensure(); }

/// The shop's own warning, for a text that the caller composes: `WarningMessageUI::Ensure().ShowWarning(text)`.
class WarningMessageUI final : public Survivor<WarningMessageUI> {
public:
    // Overrides the 0.35 seconds of `WarningMotion`, and is read at each `ShowWarning`.
    float animationDuration = 0.5f;

    void ShowWarning(std::string_view message);
    void HideWarning();

private:
    // Null until the first warning, then kept and reused, so hiding before that does nothing.
    Ref<WarningDialog> toast;
};

} // namespace orsk
