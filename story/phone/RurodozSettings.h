#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace ZEVPhone {

class RurodozChat;
class RurodozCorrespondent;

// The chat app's content: the chats, in unlock and display order, and every correspondent.
class RurodozSettings : public KTN::SettingsAssetSingleton<RurodozSettings> {
public:
    ENGINE_TYPE(RurodozSettings, KTN::SettingsAssetSingleton<RurodozSettings>)
    void Describe(engine::FieldVisitor& visitor) override;
    // Gives each chat without an id "RurodozPost_" and its index, then leaves out, with an error line
    // naming the asset and the field, a missing chat and a second chat of one id. Runs once.
    void CheckContent();

    std::vector<RurodozChat*> RurodozChats;
    std::vector<RurodozCorrespondent*> AllAvailableCorrespondents;

private:
    bool checked = false;
};

}  // namespace ZEVPhone
