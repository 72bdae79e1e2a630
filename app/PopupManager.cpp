/*
 * Asks the engine's resources for the popup list on each call, so a failed load is logged and
 * retried.
 */
#include "app/PopupManager.h"

#include "app/PopupList.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace KTN {

PopupList* PopupManager::popupList() {
    auto* list = engine::Runtime::Current().GetResources().Load<PopupList>(popupListPath());
    if (!list) engine::Debug::LogError("Couldn't find popupList at " + popupListPath());
    return list;
}

}  // namespace KTN
