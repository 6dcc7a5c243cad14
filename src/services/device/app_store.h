#pragma once

#include "services/answer.h"

namespace orsk {

enum class UpdateStatus { Unknown, Available, NotAvailable, InProgress, Downloaded };

/// The words of a request to update the game.
struct UpdatePrompt {
    std::string title;
    std::string message;
    bool forced = false;
    bool allowInstallIfDownloaded = true;
};

/// A question that the store puts to the player. Accepting it means `Services().Browser().Open(link)`.
struct StoreDialog {
    std::string title;
    std::string message;
    std::string acceptLabel;
    /// Empty when the dialog cannot be declined.
    std::string declineLabel;
    std::string link;
};

/// Where the game was bought: it knows of newer versions and takes reviews.
class AppStore {
public:
    virtual ~AppStore() = default;

    /// Such as "1.2.0".
    static std::string_view InstalledVersion();

    virtual Answer<UpdateStatus> CheckForUpdate() = 0;
    virtual void ShowUpdatePrompt(const UpdatePrompt& prompt) = 0;

    virtual bool IsReviewEnabled() const = 0;
    /// Asks the player first whether they want to write one.
    virtual Result<> RequestReview() = 0;

    /// A store without a face of its own has the game draw its dialogs.
    Event<const StoreDialog&> OnDialog;
};

} // namespace orsk
