/*
 * Builds the end panel, hidden, and plays it when a level is over. AddEndGameView lays out the
 * widgets and stores references to them in the view; PlayEndGameSequence then dresses them for
 * victory or defeat, shows the object and starts Unveil, which opens the panel, swells the banner
 * and halo, sets the stars going and brings in the reward tiles. Building must come first, because
 * the later steps dereference those references without a check. The tweens here run in real time,
 * since a lost level sets the time scale to 0 before its panel opens.
 */
#include "battle/level/end_game_view.h"

#include "core/resources/resource_type.h"
#include "engine/audio/audio.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

namespace {

constexpr float StarSeconds = 0.5f;
constexpr float RewardDelay = 0.12f;

constexpr float RewardSize = 140;
constexpr int RewardColumns = 7;
/// Three rows of these fit in the room of two, so that a new tower, which comes last, is never out of sight.
constexpr float CrowdedRewardSize = 88;

// Ten sparks fly out 36 degrees apart, the first at 0.3 of a step, or 10.8 degrees, so that none
// lies exactly on an axis. Even ones are large and reach 200, odd ones are small and reach 140,
// which gives two rings.
void ScatterSparks(Widget& from) {
    constexpr int Sparks = 10;
    constexpr float Seconds = 0.7f;
    for (int i = 0; i < Sparks; ++i) {
        const float angle = 2 * Pi * (float(i) + 0.3f) / Sparks;
        const Vec2 reach = Vec2{std::cos(angle), std::sin(angle)} * (i % 2 ? 140.f : 200.f);
        Image& spark = AddIcon(from, "Spark", "twinkle", i % 2 ? 44 : 64).CenteredAt(Anchor::Center);
        spark.SetColor(Lit(Theme::Get().trim, 0.6f));
        // The sequence runs on the spark's own object and destroys it as its last step, so
        // repeated bursts leave nothing behind under the parent.
        Tween::Sequence(spark.object)
            .RealTime()
            .Then(WidgetTween::Slide(spark, reach, Seconds).Eased(Ease::OutCubic))
            .With(Tween::Scale(spark, 0, Seconds).Eased(Ease::InQuad))
            .ThenCall([&spark] { spark.object.Destroy(); });
    }
}

/// An arch of three sockets, the middle one highest and largest.
void AddStarRow(Object& banner, EndGameView& view) {
    Group& row = AddGroup(banner, "Stars").CenteredAt(Anchor::Top);
    view.starRow = row;
    for (int side = -1; side <= 1; ++side) {
        const Vec2 place{float(side) * 195, side ? 62.f : 98.f};
        Image& socket = AddIcon(row, "Socket", "star_empty", side ? 175 : 225).CenteredAt(Anchor::Center, place);
        socket.object.SetLocalRotation(Quat::Euler(0, 0, float(side) * -14));
        // Stars are stored from left to right as Star1 to Star3, and AnimateStars lights them by
        // index, so this order decides which ones a score of one or two fills.
        view.filledStarObjects.emplace_back(AddImage(socket, Format("Star{0}", side + 2), "star").Cover(-4).Inactive());
    }
}

void AddDefeatCrest(Object& banner, EndGameView& view) {
    Group& crest = AddGroup(banner, "Crest").CenteredAt(Anchor::Top);
    view.defeatCrest = crest;
    for (const float side : {-1.f, 1.f}) {
        Image& axe = AddIcon(crest, "Axe", "axe", 200).CenteredAt(Anchor::Center, {side * 125, 62});
        // A horizontal scale of -1 mirrors the left axe, so one picture serves both sides.
        axe.Colored(Color::White.Shaded(0.8f)).object.SetLocalScale({side, 1, 1});
    }
    AddIcon(crest, "Skull", "horned_skull", 230).CenteredAt(Anchor::Center, {0, 92});
}

// The crest and the stars share the top of the banner; both are built here, and Dress later shows
// just one of them.
void AddBanner(Object& frame, EndGameView& view) {
    Group& banner = AddGroup(frame, "Banner").CenteredAt(Anchor::Top, {0, -6});
    view.victoryBanner = banner;
    AddDefeatCrest(banner, view);
    view.ribbon = AddRibbon(banner, "Ribbon", {}).AtLeast(740, 130);
    view.ribbon->label.FontSize(92);
    AddStarRow(banner, view);
}

void AddResults(Object& frame, EndGameView& view) {
    const Theme& theme = Theme::Get();
    Group& heading = AddRow(frame, "Heading").FillWidth().Padding({8, 0});
    AddIcon(heading, "Icon", "sack");
    AddLabel(heading, "Caption", "Rewards", TextStyle::Heading);
    AddSpacer(heading);
    AddIcon(heading, "Icon", "banner");
    AddLabel(heading, "Caption", "Wave", TextStyle::Heading);
    view.waveText = AddLabel(heading, "WaveReached", {}, TextStyle::Button);

    // The list takes no share of spare room: its height comes from Dress, once the number of
    // rewards is known.
    ScrollList& list = AddScrollGrid(frame, "Rewards", {}, {RewardSize, RewardSize}).Flex(0);
    list.content.CenterRows().Align(Anchor::Center).Padding(theme.padding);
    view.rewardList = list;
    view.footer = AddRow(frame, "Footer");
}

} // namespace

// The rewards are counted before they are moved into the routine; after the move the list here can
// no longer be relied on.
void EndGameView::PlayEndGameSequence(bool isVictory, std::vector<RewardEntry> rewards, int earnedStars) {
    Dress(isVictory, Count(rewards));
    object.SetActive(true);
    Audio::StopMusic();
    Audio::Play(isVictory ? "Victory" : "Defeat");
    Run(Unveil(std::move(rewards), earnedStars));
}

void EndGameView::Dress(bool isVictory, int rewardCount) {
    const Theme& theme = Theme::Get();
    ribbon->label.SetText(isVictory ? "VICTORY!" : "DEFEAT!");
    ribbon->tone = isVictory ? Tone::Premium : Tone::Danger;
    halo->SetColor(isVictory ? Lit(theme.trim, 0.25f) : theme.Of(Tone::Danger).WithAlpha(0.6f));
    starRow->SetActive(isVictory);
    defeatCrest->SetActive(!isVictory);

    // The gap after the last row is taken off again: one row needs 140, two need 280 plus one gap,
    // and the padding comes on top. Seven rewards make one row and eight make two.
    const float rows = rewardCount > RewardColumns ? 2 : 1;
    rewardList->SetHeight(rows * (RewardSize + theme.gap) - theme.gap + theme.largeGap * 1.5f);
    // From the fifteenth reward on, the height stays at two rows and the cells shrink instead:
    // three rows of 88 are 264, against 280 for two of 140, gaps aside.
    if (rewardCount > RewardColumns * 2) {
        rewardList->content.EditLayout().cell = {CrowdedRewardSize, CrowdedRewardSize};
    }
    // With rewards on the way the text is blanked, because the tiles are added only after the
    // panel has opened and the list is bare until then.
    rewardList->empty.SetText(rewardCount == 0 ? "No loot this time." : "");
}

// The rewards are taken by value because the routine goes on after its caller has returned. With
// the default durations the opening lasts 0.6 + 0.1 + 0.5 = 1.2 seconds.
Routine EndGameView::Unveil(std::vector<RewardEntry> rewards, int earnedStars) {
    FadeIn(*backdrop);
    co_await Tween::Sequence(*this)
        .RealTime()
        .Then(WidgetTween::Fade(*panelRect, 1, panelAnimDuration).From(0.5f).Eased(Ease::OutCubic))
        .With(Tween::Scale(*panelRect, 1, panelAnimDuration).From(0.5f).Eased(Ease::OutBack))
        .ThenWait(0.1f)
        .Then(Tween::Scale(*victoryBanner, 1, titleAnimDuration).From(0.f).Eased(Ease::OutBack))
        .With(Tween::Scale(*halo, 1, titleAnimDuration).From(0.f));
    // The stars are started but not awaited, so they light up while the first reward tiles are
    // already popping in.
    AnimateStars(earnedStars);
    co_await CoSpawnRewardsSequentially(std::move(rewards));
}

void EndGameView::AnimateStars(int earnedStars) {
    // The smaller count wins, so more earned stars than sockets cannot run past the end, and 0
    // lights none. With the defaults, three stars start at 0, 0.15 and 0.3 seconds, and the last
    // is full at 0.8.
    for (int i = 0; i < Min(earnedStars, Count(filledStarObjects)); ++i) {
        Image& star = *filledStarObjects[i];
        star.SetActive(true);
        Tween::Scale(star, 1, StarSeconds)
            .From(0.f)
            .Eased(Ease::OutBack)
            .Delay(starAnimDelay * float(i))
            .RealTime()
            .OnStart([&star, i] {
                // Sound and sparks wait for the star's own delay, and the pitch climbs 1, 1.125,
                // 1.25. The sparks hang on the socket, because the star itself is still growing
                // from 0 and would shrink them with it.
                Sound("Star").Pitch(1 + 0.125f * float(i)).Play();
                ScatterSparks(*star.Parent());
            });
    }
}

Routine EndGameView::CoSpawnRewardsSequentially(std::vector<RewardEntry> rewards) {
    // Every tile takes its place first, so that the row does not shift as they appear.
    std::vector<Ref<Object>> tiles;
    for (int i = 0; i < Count(rewards); ++i) {
        const RewardEntry& reward = rewards[i];
        // An entry without an icon is logged and gets no tile, so `tiles` can be shorter than
        // `rewards`.
        if (const Sprite* icon = LookOf(reward).icon) {
            RewardItemUI& item = AddRewardItem(rewardList->content);
            item.Setup(icon, reward.amount, reward.isNewUnlock, reward.resourceType);
            item.object.SetLocalScale(0);
            tiles.emplace_back(item.object);
        } else {
            Log::Warning("[EndGamePanelController] Reward entry {0} has no valid resource type!", i);
        }
    }
    for (const Ref<Object>& tile : tiles) {
        // The pop is not awaited, only the shorter delay is: with 0.3 seconds a pop and 0.12
        // between starts, neighbouring tiles overlap. Five tiles start within 0.48 seconds.
        Tween::Scale(*tile, 1, rewardAnimDuration).Eased(Ease::OutBack).RealTime();
        Audio::Play("Pop");
        co_await RealSeconds(RewardDelay);
    }
}

// Works on whatever tiles the list holds at the moment, each starting 0.1 seconds after the one
// before: the fourth waits 0.3 seconds, then settles from 1.2 to its normal size.
void EndGameView::AnimateRewards() {
    float delay = 0;
    for (Object& tile : rewardList->content.object.Children()) {
        Tween::Scale(tile, 1, rewardAnimDuration).From(1.2f).Eased(Ease::OutCubic).Delay(delay).RealTime();
        delay += 0.1f;
    }
}

EndGameView& AddEndGameView(Object& canvas) {
    Group& root = AddGroup(canvas, "EndPanel").Cover().Inactive();
    // The view sits on the hidden root, so activating its object in PlayEndGameSequence reveals
    // the backdrop and the panel together.
    EndGameView& view = root.object.Add<EndGameView>();
    view.backdrop = AddBackdrop(root);

    Group& panel = AddGroup(root, "Panel").CenteredAt(Anchor::Center, {0, -125});
    view.panelRect = panel;
    view.halo = AddHalo(panel, {}).Sized(1500, 1100).CenteredAt(Anchor::Top, {0, 70});
    Box& frame = AddPanel(panel, "Frame").Width(1260).Padding({52, 100, 52, 46});
    AddResults(frame, view);
    AddBanner(frame, view);
    return view;
}

} // namespace orsk
