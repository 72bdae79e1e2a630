/*
 * Gives the chat app's content its field descriptions, its text look-up and a one-time check of
 * the chat list. CheckContent has to run before anything builds a key from ChatId or walks the
 * list without null checks; the chat manager calls it at the start of LoadSettings. After it,
 * RurodozChats holds non-null chats with unique, non-empty ids.
 */
#include "story/phone/RurodozChat.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "story/phone/RurodozSettings.h"

namespace ZEVPhone {

void RurodozChat::RurodozDialog::RurodozMessageInfo::Describe(engine::FieldVisitor& v) {
    v.Field("Text", Text);
    v.Field("localizationKey", localizationKey);
    v.Field("Sender", Sender);
}

std::string RurodozChat::RurodozDialog::RurodozMessageInfo::LocalizedText() const {
    return localizationKey.empty() ? Text : KTN::Localization::Localize(localizationKey);
}

void RurodozChat::RurodozDialog::Describe(engine::FieldVisitor& v) {
    v.Field("OtherCorrespondent", OtherCorrespondent);
    v.Field("Messages", Messages);
}

void RurodozChat::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("ChatId", ChatId);
    v.Field("Dialogs", Dialogs);
    v.Field("Unlocked", Unlocked);
    v.Field("HeroCorrespondent", HeroCorrespondent);
    v.Field("OtherCorrespondent", OtherCorrespondent);
}

// Only the dialogs' other parties count: the chat's own OtherCorrespondent is not looked at, and a
// chat without dialogs gives false.
bool RurodozChat::ContainsCorrespondent(CorrespondentName correspondentName) const {
    return std::any_of(Dialogs.begin(), Dialogs.end(), [&](const RurodozDialog& dialog) {
        return dialog.OtherCorrespondent && dialog.OtherCorrespondent->Name == correspondentName;
    });
}

void RurodozSettings::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("RurodozChats", RurodozChats);
    v.Field("AllAvailableCorrespondents", AllAvailableCorrespondents);
}

void RurodozSettings::CheckContent() {
    if (checked) return;
    checked = true;
    // Ids are given before anything is removed, so the number is the position in the list as
    // authored: in {A, null, no id} the third chat becomes "RurodozPost_2" although it ends up at
    // index 1. Stored unlock flags are keyed by this id, so moving such a chat in the list parts
    // it from its flag.
    for (size_t i = 0; i < RurodozChats.size(); ++i)
        if (RurodozChats[i] && RurodozChats[i]->ChatId.empty())
            RurodozChats[i]->ChatId = "RurodozPost_" + std::to_string(i);
    std::unordered_set<std::string> ids;
    std::vector<RurodozChat*> kept;
    for (size_t i = 0; i < RurodozChats.size(); ++i) {
        RurodozChat* chat = RurodozChats[i];
        if (!chat) {
            engine::Debug::LogError(
                fmt::format("RurodozSettings {}: 'RurodozChats' {}: no chat, left out", GetName(), i));
            continue;
        }
        // insert reports false for an id already seen, so the first chat of an id stays.
        if (!ids.insert(chat->ChatId).second) {
            engine::Debug::LogError(
                fmt::format("RurodozSettings {}: 'RurodozChats' {}: chat id {} is used twice, left out",
                            GetName(), i, chat->ChatId));
            continue;
        }
        kept.push_back(chat);
    }
    RurodozChats = std::move(kept);
}

}  // namespace ZEVPhone
