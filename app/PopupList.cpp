#include "app/PopupList.h"

#include "engine/FieldVisitor.h"
#include "hud/ResultScreenPopup.h"
#include "meta/NewLocationPopup.h"

namespace KTN {

void PopupList::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("NewLocationPopup", NewLocationPopup);
    visitor.Field("endOfShiftPopup", endOfShiftPopup);
    visitor.Field("endOfChallengePopup", endOfChallengePopup);
}

}  // namespace KTN
