/*
 * Builds chat data in memory and, on request, a manager that uses it, so tests need no asset
 * files. People and chats are owned by the fixture, while the settings, the dialogs and the
 * manager refer to them by plain pointers. Tests add chats first and then make the manager, which
 * may read its settings as soon as it is activated.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/localization/RurodozCorrespondent.h"
#include "engine/SceneObject.h"
#include "story/phone/RurodozChat.h"
#include "story/phone/RurodozManager.h"
#include "story/phone/RurodozSettings.h"

// Chat content built in code: correspondents by name, chats of dialogs, the settings and a chat manager.
class ChatFixture : public GameTestFixture {
protected:
    using Name = ZEVPhone::RurodozCorrespondent::RurodozCorrespondentName;
    using Chat = ZEVPhone::RurodozChat;
    using Message = Chat::RurodozDialog::RurodozMessageInfo;

    static Message From(Name sender, const char* text) {
        Message message;
        message.Text = text;
        message.Sender = sender;
        return message;
    }
    // Creates one correspondent per name and returns the same pointer on later calls, so chats
    // that share a person can be compared by address. The pointers stay valid when the vector
    // grows, since it holds unique_ptr.
    ZEVPhone::RurodozCorrespondent* Person(Name name) {
        for (auto& person : people)
            if (person->Name == name) return person.get();
        people.push_back(std::make_unique<ZEVPhone::RurodozCorrespondent>());
        people.back()->Name = name;
        return people.back().get();
    }
    // A chat owned by `hero` with one dialog per other party, each of the given messages.
    Chat* AddChat(const std::string& id, Name hero, std::vector<Name> others,
                  std::vector<Message> messages = {}) {
        chats.push_back(std::make_unique<Chat>());
        Chat* chat = chats.back().get();
        chat->ChatId = id;
        chat->HeroCorrespondent = Person(hero);
        for (Name other : others) {
            Chat::RurodozDialog& dialog = chat->Dialogs.emplace_back();
            dialog.OtherCorrespondent = Person(other);
            dialog.Messages = messages;
        }
        // The chat's own other party is the first in the list; with an empty list it is left as it
        // was built.
        if (!others.empty()) chat->OtherCorrespondent = Person(others.front());
        settings->RurodozChats.push_back(chat);
        return chat;
    }
    ZEVPhone::RurodozManager* MakeManager(bool withSettings = true) {
        engine::SceneObject* object = engine::SceneObject::Create("RurodozManager");
        // The object stays inactive until the settings are assigned, so the manager does not start
        // without them unless a test asks for that.
        object->SetActive(false);
        manager = object->AddComponent<ZEVPhone::RurodozManager>();
        if (withSettings) manager->rurodozSettings = settings.get();
        object->SetActive(true);
        return manager;
    }

    std::vector<std::unique_ptr<ZEVPhone::RurodozCorrespondent>> people;
    std::vector<std::unique_ptr<Chat>> chats;
    std::unique_ptr<ZEVPhone::RurodozSettings> settings = std::make_unique<ZEVPhone::RurodozSettings>();
    ZEVPhone::RurodozManager* manager = nullptr;
};
