#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class ScrollList;
class Tabs;
class TextField;
struct HomeScreen;
struct LeaderboardEntry;

/// One player's line of the leaderboard. The first three wear a crown and show their prize; the rest are paler.
class LeaderboardRowUI final : public Component {
public:
    Ref<Label> rankText;
    Ref<Label> nameText;
    Ref<Label> scoreText;
    Ref<Image> crownImage;
    Ref<Image> chestImage;

    void Show(const LeaderboardEntry& entry, bool highlighted) const;

private:
    void ApplyRankSpritesToRow(int rank) const;
    void ApplyNonTop3Gray(int rank) const;
};

/// The endless mode's best ten, or the ten around the player.
class LeaderboardWindow final : public Component {
public:
    Ref<Tabs> tabs;
    Ref<ScrollList> rows;

    /// Asks for the board of the chosen tab.
    void Fetch() const;
    void ShowTop(const std::vector<LeaderboardEntry>& entries) const { Show(entries, false); }
    void ShowAroundPlayer(const std::vector<LeaderboardEntry>& entries) const { Show(entries, true); }
    void ShowUnavailable() const;

private:
    void Enabled() override { Fetch(); }
    void Show(const std::vector<LeaderboardEntry>& entries, bool aroundPlayer) const;
};

/// Asks a player who has no display name for one, and suggests the name in their record.
class NameWindow final : public Component {
public:
    Ref<TextField> nameInput;
    Ref<Label> notice;

    void SubmitNameButon() const;
    void ShowAnswer(bool accepted) const;

private:
    void Enabled() override;
};

void BuildLeaderboard(const HomeScreen& home);

} // namespace orsk
