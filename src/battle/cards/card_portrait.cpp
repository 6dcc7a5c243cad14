/*
 * Turns a card into its face. LookOf borrows a title, picture, backdrop, rarity and tone from the
 * definition that the card's type points to, and Show writes them into widgets that the
 * constructor has built once. Show may run again on the same portrait, so it resets what depends
 * on the card and rebuilds the contents of the steps and stats rows. The card's type decides the
 * layout, while a cast to UpgradeCard decides whether stars are drawn.
 */
#include "battle/cards/card_portrait.h"

#include "battle/cards/upgrade_cards.h"
#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "engine/draw/sprite.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {

namespace {

/// What a card borrows from the hero, spell or tower that it belongs to.
struct CardLook {
    // The views own no text, so whatever they are taken from must outlive the look.
    std::string_view title;
    const Sprite* picture;
    // Null makes Show fall back to the "backdrop_card" sprite.
    const Sprite* backdrop = nullptr;
    RarityType rarity = RarityType::Common;
    std::string_view kind = "BOON";
    Tone tone = Tone::Wood;
};

// For the two tower types alone, whose AssociatedID names a tower.
const TowerDefinitionSO& TowerOf(const WaveModifierSO& card) {
    return Assets::Get<TowerDefinitionSO>(card.AssociatedID);
}

// Hero and tower upgrade cards are given the common rarity outright, which makes Show colour their
// frames by tone. Spells and new towers pass on the rarity of their definition, and a default card
// its own.
CardLook LookOf(const WaveModifierSO& card) {
    constexpr RarityType common = RarityType::Common;
    switch (card.CardData.Type) {
    case CardType::HeroAbilityUpgrade:
    case CardType::HeroStatUpgrade: {
        const HeroInnitSO& hero = Assets::Get<HeroInnitSO>(card.AssociatedID);
        return {hero.Name(), hero.heroInGameCardSprite, hero.heroCardBackgroundSprite, common, "HERO", Tone::Danger};
    }
    case CardType::SpellUpgrade: {
        const SpellStrategySO& spell = Assets::Get<SpellStrategySO>(card.AssociatedID);
        return {spell.SpellName(), spell.SpellInGameIconSprite, spell.spellBackground, spell.rarity, "SPELL",
                Tone::Magic};
    }
    case CardType::CreateTower: {
        const TowerDefinitionSO& tower = TowerOf(card);
        return {tower.Name(), tower.towerCardIcon, tower.towerBackground, tower.rarity, "NEW TOWER", Tone::Confirm};
    }
    case CardType::UpgradeTowerStats: {
        const TowerDefinitionSO& tower = TowerOf(card);
        return {tower.Name(), tower.towerCardIcon, tower.towerBackground, common, "TOWER UPGRADE", Tone::Premium};
    }
    case CardType::Resource: return {card.ID(), card.Icon(), nullptr, common, "TREASURE", Tone::Action};
    case CardType::Default: break;
    }
    return {card.ID(), card.Icon(), nullptr, card.CardData.Rarity};
}

/// The numbers of the player's equipped copy, where it has them.
float StatOf(const TowerDefinitionSO& tower, StatType stat, float fallback) {
    // The first equipped copy of this kind decides, even if a later one has a higher value. An id
    // without an instance is skipped. With a fallback of 40, a copy whose effective stat is 0
    // still gives 40.
    for (const std::string& id : PlayerSave().equippedTowerInstanceIDs) {
        const TowerInstanceData* owned = PlayerSave().towerInstances.Find(id);
        if (owned && owned->DefinitionID == tower.ID()) {
            const float value = owned->GetStatContainerWithPassives(tower)->GetEffectiveStat(stat);
            return value > 0 ? value : fallback;
        }
    }
    return fallback;
}

} // namespace

// The reference members are bound in the order in which the header declares them. The stage has to
// come before the images in it, and the sheet before its paragraphs; another order of declaration
// would hand a child a parent that is not bound yet.
CardPortrait::CardPortrait()
    : title(AddLabel(object, "Title", {}, TextStyle::Button).FillWidth().Height(60)),
      stage(AddGroup(object, "Stage").Fill()), backdrop(AddImage(stage, "Backdrop").CenteredAt(Anchor::Center)),
      picture(AddImage(stage, "Picture").CenteredAt(Anchor::Center)),
      upgradeIconImage(AddIcon(stage, "Upgrade", "arrow_up", 96).At(Anchor::TopRight, {-8, -8})),
      steps(AddPill(stage, "Steps").Gap(4).Padding({14, 4}).At(Anchor::Bottom)),
      sheet(AddParchment(object, "Sheet").FillWidth().Height(232).Gap(6).Padding({12, 10})),
      rewardDescription(AddParagraph(sheet, "Description", {}, TextStyle::Ink).FontSize(34)),
      note(AddParagraph(sheet, "Note", {}, TextStyle::Ink).FontSize(27)), stats(AddRow(sheet, "Stats").Gap(18)),
      kind(AddChip(object, "Kind", {}).CenteredAt(Anchor::Top, {0, -4})) {
    Sized(Extent.x, Extent.y).Column(Theme::Get().smallGap).Padding(28);
    backdrop.Sized(400);
    note.SetColor(Lit(note.GetColor(), 0.14f));
}

// The angle is worked out from the real clock and not added up frame by frame, so it does not
// depend on the frame rate and goes on turning while a hand holds the game.
void CardPortrait::Update() { backdrop.object.SetLocalRotation(Quat::Euler({0, 0, Time::RealNow() * -9})); }

void CardPortrait::Show(const WaveModifierSO& card) {
    const CardLook look = LookOf(card);
    const CardType type = card.CardData.Type;
    // Null for a card without steps. A card of the type UpgradeTowerStats has to be an
    // UpgradeCard, because the condition for its note reads the steps through this pointer.
    const auto* upgrade = dynamic_cast<const UpgradeCard*>(&card);
    const bool isTower = type == CardType::CreateTower || type == CardType::UpgradeTowerStats;

    // Grey frames would make most hands drab, so a common card wears the colour of its kind.
    SetRarity(look.rarity);
    // The blend starts from the frame colour as SetRarity left it, keeps a fifth of it and takes
    // the rest from the tone.
    if (look.rarity == RarityType::Common) {
        frameColor = Lerp(Theme::Get().Of(look.tone), frameColor, 0.2f);
    }
    // A new tower's description is only its role, which stands under the picture: the sheet tells what it does.
    const bool isNewTower = type == CardType::CreateTower;
    kind.SetFill(Theme::Get().Of(look.tone)).label.SetText(look.kind);
    title.SetText(look.title);
    backdrop.SetSprite(look.backdrop ? look.backdrop : &Sprite::Named("backdrop_card"));
    picture.SetSprite(look.picture).Sized(isTower || type == CardType::HeroStatUpgrade ? 330 : 260);
    upgradeIconImage.SetActive(upgrade != nullptr);
    // A spell's description is read on from "Reduces", so its text has to work as the rest of that
    // sentence.
    rewardDescription.SetText((type == CardType::SpellUpgrade ? "Reduces\n" : "") +
                              (isNewTower ? card.Note() : card.Description()));

    // The note of a tower's upgrade card tells of the ability that comes last.
    note.SetText(card.Note());
    // With 5 steps allowed, a tower's upgrade card hides its note at 4 steps taken and shows it at
    // 5. Other cards show theirs whenever CardInfo has text.
    note.SetActive(!isNewTower && !card.CardInfo.empty() &&
                   (type != CardType::UpgradeTowerStats || upgrade->StepsTaken() >= upgrade->StepsAllowed()));

    // Stars and labels are added anew for each card, so those of the card shown before have to go
    // first.
    steps.object.DestroyChildren();
    steps.SetActive(upgrade || isNewTower);
    if (upgrade) {
        ShowSteps(*upgrade);
    } else if (isNewTower) {
        AddLabel(steps, "Role", card.Description(), TextStyle::Muted);
    }
    stats.object.DestroyChildren();
    stats.SetActive(isNewTower);
    if (stats.IsActiveSelf()) {
        ShowTowerStats(TowerOf(card));
    }
}

void CardPortrait::ShowSteps(const UpgradeCard& card) const {
    for (int step = 0; step < card.StepsAllowed(); ++step) {
        // The star at StepsTaken stands for the step that this card would add. With 2 of 5 taken,
        // stars 0 to 2 are full, star 2 breathes, and 3 and 4 are empty. Once all 5 are taken, all
        // are full and none breathes.
        Image& star = AddIcon(steps, "Star", step <= card.StepsTaken() ? "star" : "star_empty", 46);
        if (step == card.StepsTaken()) {
            Breathe(star, 1.2f);
        }
    }
}

// The damage tries three sources in turn: the equipped copy's InitDamage, its Damage, and the
// definition's base Damage. A copy with InitDamage 0 and Damage 25 shows 25.
void CardPortrait::ShowTowerStats(const TowerDefinitionSO& tower) const {
    const auto add = [&](const char* icon, const char* pattern, StatType stat, float fallback) {
        Group& pair = AddRow(stats, std::string(EnumName(stat))).Gap(4);
        AddIcon(pair, "Icon", icon, 46);
        AddLabel(pair, "Value", Format(pattern, StatOf(tower, stat, fallback)), TextStyle::Ink);
    };
    // A beam has a first damage in place of a steady one.
    add("stat_damage", "{0:0}", StatType::InitDamage, StatOf(tower, StatType::Damage, tower.baseStats.Damage));
    add("stat_fire_rate", "{0:0.##}s", StatType::FireRate, tower.baseStats.FireRate);
    add("stat_range", "{0:0}", StatType::Range, tower.baseStats.Range);
}

Widget& AddCardBack(Object& parent) {
    RarityFrame& back = AddRarityFrame(parent, "Back").Cover();
    back.frameColor = Theme::Get().Of(Tone::Wood);
    AddIcon(back, "Crest", "card_crest", 320);
    // The two bands mirror each other about the middle, 0.12 from either end.
    for (const Vec2 edge : {Vec2{0.5f, 0.12f}, Vec2{0.5f, 0.88f}}) {
        AddImage(back, "Knots", "knotwork")
            .Sized(360, 60)
            .CenteredAt(edge)
            .Colored(Theme::Get().trim)
            .SetFit(SpriteFit::Tiled);
    }
    return back;
}

} // namespace orsk
