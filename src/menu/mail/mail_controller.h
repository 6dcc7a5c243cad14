#pragma once

#include "engine/scene/singleton.h"
#include "menu/mail/mail_view_models.h"

namespace orsk {

/// Joins the cloud's mail with the marks in the player's record, keeps the badge "Mail", and carries out what the
/// player does with a mail.
class MailController final : public Survivor<MailController> {
public:
    /// Starts over with an empty view model, and fills it.
    void Initialize();
    /// Null before the first `Initialize`.
    MailViewModel* ViewModel() { return viewModel ? &*viewModel : nullptr; }

    Routine RefreshMessagesAsync();
    void RefreshMessages();

    void OnMarkAsRead(const std::string& messageId);
    void OnDeleteMessage(const std::string& messageId);
    /// Pays once, and only for a mail that is still in the cloud.
    void OnClaimReward(const std::string& messageId) { Run(Claim(messageId)); }

private:
    Routine Claim(std::string messageId);
    void OnMessageReceived() { RefreshMessages(); }
    void UpdateNotificationFlag() const;
    /// Shows the mail that was fetched last under the marks as they are now.
    void ShowMessages();
    /// Also shows the new marks at once, and fetches again.
    void SaveMessageStates();

    std::optional<MailViewModel> viewModel;
    std::vector<MailMessage> fetched;
    /// A burst of news, such as the listener's first report, takes one fetch and not one for each mail.
    std::int64_t refreshFrame = -1;
};

} // namespace orsk
