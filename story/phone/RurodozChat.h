#pragma once
#include <string>
#include <vector>

#include "app/localization/RurodozCorrespondent.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// One chat of the phone's chat app: its dialogs with their messages, the profile that owns it and the
// other party. `Unlocked` mirrors the stored flag, refreshed by the chat manager.
class RurodozChat : public engine::Asset {
public:
    ENGINE_TYPE(RurodozChat, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    using CorrespondentName = RurodozCorrespondent::RurodozCorrespondentName;

    struct RurodozDialog {
        struct RurodozMessageInfo {
            void Describe(engine::FieldVisitor& visitor);
            // The text of `localizationKey` when it has one, else `Text`.
            std::string LocalizedText() const;

            std::string Text;
            std::string localizationKey;
            CorrespondentName Sender = CorrespondentName::Vinna;
        };
        void Describe(engine::FieldVisitor& visitor);

        RurodozCorrespondent* OtherCorrespondent = nullptr;
        std::vector<RurodozMessageInfo> Messages;
    };

    // Whether one of its dialogs has that other party.
    bool ContainsCorrespondent(CorrespondentName correspondentName) const;

    std::string ChatId;
    std::vector<RurodozDialog> Dialogs;
    bool Unlocked = false;
    RurodozCorrespondent* HeroCorrespondent = nullptr;
    RurodozCorrespondent* OtherCorrespondent = nullptr;
};

}  // namespace ZEVPhone
