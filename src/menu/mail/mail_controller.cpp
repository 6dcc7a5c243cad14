/*
 * Keeps the shown mailbox in step with two sources: the mail fetched from the service, and the
 * read, deleted and claimed ids in the player's save. Each player action adds an id to the save,
 * tells the service, and then goes through SaveMessageStates, which saves, redraws from the last
 * fetch and asks for a new one. News from the service leads to the same refresh.
 */
#include "menu/mail/mail_controller.h"

#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "menu/mail/mail_rewards.h"
#include "menu/mail/mail_service.h"
#include "progress/badges/badges.h"

#include <algorithm>

namespace orsk {

void MailController::Initialize() {
    viewModel.emplace().OnMessagesUpdated.Add(*this, &MailController::UpdateNotificationFlag);
    // The view model is new on each call, so its event starts without listeners, while the service
    // may still hold this one from an earlier call.
    MailService::Ensure().OnMessageReceived.AddOnce(*this, &MailController::OnMessageReceived);
    RefreshMessages();
}

void MailController::RefreshMessages() {
    // The exchange stores this frame and returns the one before it. The first call in frame 100
    // gets -1 and fetches; a second gets 100 and does nothing.
    if (std::exchange(refreshFrame, Time::Frame()) != Time::Frame()) {
        Run(RefreshMessagesAsync());
    }
}

Routine MailController::RefreshMessagesAsync() {
    fetched = *co_await MailService::Instance()->GetMessagesAsync();
    ShowMessages();
}

void MailController::ShowMessages() {
    const PlayerSaveData& save = PlayerSave();
    std::vector<MessageViewModel> list;
    for (const MailMessage& message : fetched) {
        const std::string& id = message.messageId;
        // The service leaves a deleted mail in the cloud, so every fetch can bring it back, and
        // only this set keeps it hidden.
        if (save.deletedMessageIds.Contains(id)) {
            Log::Trace("[MailController] Skipping deleted message: {0}", id);
            continue;
        }
        list.emplace_back(message, MailMessageState{.messageId = id, .isClaimed = save.claimedMessageIds.Contains(id)});
        if (save.readMessageIds.Contains(id)) {
            list.back().MarkAsRead();
        }
    }
    viewModel->UpdateMessages(std::move(list));
}

void MailController::UpdateNotificationFlag() const {
    MetaNotificationManager::SetFlag("Mail", viewModel->HasUnreadMessages());
}

void MailController::SaveMessageStates() {
    const IdSet& read = PlayerSave().readMessageIds;
    const IdSet& deleted = PlayerSave().deletedMessageIds;
    SaveProgress();
    Log::Info("[MailController] Saved message states: {0} read ({1}), {2} deleted ({3})", read.Count(),
              Join(read.List(), ", "), deleted.Count(), Join(deleted.List(), ", "));
    ShowMessages();
    RefreshMessages();
}

void MailController::OnMarkAsRead(const std::string& messageId) {
    PlayerSave().readMessageIds.Add(messageId);
    MailService::Instance()->MarkAsReadAsync(messageId);
    SaveMessageStates();
}

void MailController::OnDeleteMessage(const std::string& messageId) {
    PlayerSave().deletedMessageIds.Add(messageId);
    MailService::Instance()->DeleteMessageAsync(messageId);
    SaveMessageStates();
}

// The id is a copy because the routine pauses for the fetch, and the panel may show another mail
// by the time it goes on.
Routine MailController::Claim(std::string messageId) {
    const std::vector<MailMessage> current = *co_await MailService::Instance()->GetMessagesAsync();
    const auto message = std::ranges::find(current, messageId, &MailMessage::messageId);
    if (message == current.end()) {
        Log::Warning("[MailController] Message not found: {0}", messageId);
        co_return;
    }
    // The mark and the payment reach the disk in one save, so neither can be lost without the other.
    if (PlayerSave().claimedMessageIds.Add(messageId)) {
        // Two quick taps can both get through the fetch, but only the first adds the id. Nothing
        // pauses between that and the save, so no other routine sees a half-finished claim.
        MailService::Instance()->ClaimRewardAsync(messageId);
        MailRewardHandler::ClaimReward(messageId, message->rewardJson);
        SaveMessageStates();
    }
}

} // namespace orsk
