/*
 * Feeds bytes from outside to the game's own readers as a save record, a mail or a content file,
 * and lets them run on to where the result is used. The save and mail targets start an engine, the
 * shipped content and a player once, then keep that state from one input to the next; the content
 * target starts a new engine for each input. Input that a reader turns down ends the call quietly,
 * while Fatal is kept for results that must not come about, such as an amount below zero.
 */
#include "fuzz/targets.h"

#include "app/asset_types.h"
#include "app/content_folder.h"
#include "core/resources/resource_manager.h"
#include "core/save/clock_guard.h"
#include "core/save/meta_save_manager.h"
#include "core/save/migration_manager.h"
#include "core/save/save_store.h"
#include "engine/application.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "engine/ui/interface.h"
#include "menu/mail/mail_rewards.h"
#include "menu/mail/mail_service.h"
#include "menu/mail/mail_view_models.h"
#include "support/temporary_folder.h"
#include "widgets/kit.h"

#include <cstdio>

namespace orsk {
namespace {

/// The shipped content and a new player.
class InGame : public FuzzTarget {
protected:
    // The members are built before this body runs. The data folder and the clock are set before
    // anything is loaded, so loading meets the temporary folder and a fixed noon.
    InGame() {
        App().dataDir = folder.Path();
        Clock::Set(DateTime(2030, 1, 1, 12));
        LoadContent(ContentFolder(), GameAssetTypes());
        MetaSaveManager::EnsureLoaded();
    }

    static void CheckWallet() {
        for (const auto& [resource, amount] : ResourceManager::Instance()->ResourceDictionary()) {
            if (amount < 0) {
                Fatal("The wallet holds {0} of {1}.", amount, resource->AssetName());
            }
        }
    }

    // Declared before the engine and so destroyed after it: the folder outlasts the engine that
    // uses it.
    const TemporaryFolder folder;
    Engine engine{1};
};

class SaveTarget final : public InGame {
    void Feed(std::string_view bytes) override {
        folder.Write(std::string(SaveStore::SaveFileName), bytes);
        Result<PlayerSaveData> record = store.Read(Encryption::None);
        if (!record) {
            return;
        }
        const MetaSaveManager& saves = *MetaSaveManager::Instance();
        MigrationManager(*saves.towerDatabase, *saves.abilityDatabase).ApplyVersionMigrations(*record);
        saves.singEntries(*record);
        FollowClock(*record, Clock::UtcNow());
        ResourceManager::Instance()->LoadFromSaveData(record->resources);
        CheckWallet();
        // This asks whether the written record parses again, not whether it comes back equal.
        if (std::string error; !FromJson<PlayerSaveData>(ToJson(*record), &error)) {
            Fatal("A record that was loaded does not read back: {0}", error);
        }
    }

    // Built after the InGame constructor has finished, when dataDir already names the temporary
    // folder.
    SaveStore store;
};

class MailTarget final : public InGame {
    void Feed(std::string_view bytes) override {
        constexpr std::array fields{"messageType", "createdAt", "expiresAt", "rewardJson", "title", "content"};
        const std::vector<std::string> lines = Split(bytes, '\n');
        Document document{"mail"};
        // Three lines set messageType, createdAt and expiresAt and leave the rest absent; lines
        // past the sixth are ignored. A line that parses as a number is stored as one, so a field
        // can arrive with either type.
        for (std::size_t index = 0; index < Min(lines.size(), fields.size()); ++index) {
            const std::optional<int> number = ParseInt(lines[index]);
            document.fields[fields[index]] = number ? FieldValue(std::int64_t{*number}) : FieldValue(lines[index]);
        }
        const std::optional<MailMessage> message = MailService::ParseMailMessageFromDocument(document);
        if (!message) {
            return;
        }
        const MessageViewModel shown(*message);
        label.SetText("{0} {1} {2} {3}", shown.Title, shown.Content, Clock::ToLocal(shown.CreatedAt),
                      shown.IsExpired());
        DrawList list;
        DrawInterface(list);
        // The claim is made whether or not the mail has expired.
        MailRewardHandler::ClaimReward(message->messageId, message->rewardJson);
        CheckWallet();
    }

    Label& label = AddParagraph(AddColumn(NewCanvas("Mail", 0), "Page").Width(600), "Text", {});
};

class ContentTarget final : public FuzzTarget {
    void Feed(std::string_view bytes) override {
        // Without a line break find gives npos, so the whole input is the name and the file is
        // empty.
        const std::size_t lineEnd = Min(bytes.find('\n'), bytes.size());
        // The name is outside input too, so only a plain ending is taken from it.
        std::string ending(bytes.substr(0, lineEnd));
        // With no dot, npos + 1 is 0 and nothing is cut. "a.PnG2" ends up as "n".
        ending.erase(0, ending.rfind('.') + 1);
        std::erase_if(ending, [](char letter) { return letter < 'a' || letter > 'z'; });
        const std::string file = folder.Write("file." + ending.substr(0, 8), bytes.substr(lineEnd));
        {
            const Engine engine(1);
            LoadContent(folder.Path(), types);
        }
        // Otherwise the next input, under another ending, would be loaded together with this file.
        std::remove(file.c_str());
    }

    const TemporaryFolder folder;
    const AssetTypes types = GameAssetTypes();
};

} // namespace

std::unique_ptr<FuzzTarget> MakeFuzzTarget(std::string_view name) {
    if (name == "save") {
        return std::make_unique<SaveTarget>();
    }
    if (name == "mail") {
        return std::make_unique<MailTarget>();
    }
    return std::make_unique<ContentTarget>();
}

} // namespace orsk
