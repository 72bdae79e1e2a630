#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

class EndOfShiftPopup;
class EndOfChallengePopup;
class NewLocationPopup;

namespace KTN {

// The popup list asset ("Parameters/PopupList"): the object template of each popup.
class PopupList : public engine::Asset {
public:
    ENGINE_TYPE(PopupList, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    ::NewLocationPopup* NewLocationPopup = nullptr;
    EndOfShiftPopup* endOfShiftPopup = nullptr;
    EndOfChallengePopup* endOfChallengePopup = nullptr;
};

}  // namespace KTN
