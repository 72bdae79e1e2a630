#include "stations/Luggage.h"

#include <fmt/format.h>

#include "app/data/ContentBounds.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "minigames/core/MiniGame.h"

void Luggage::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("template3D", template3D);
    visitor.Field("miniGameForms", miniGameForms, ContentBounds::kMaxMinigameItems);
}

void Luggage::MiniGameForm::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("miniGame", miniGame);
    visitor.Field("template", template_);
}

engine::SceneObject* Luggage::InstantiateForMiniGame(engine::Transform* parent,
                                                     const MiniGame* miniGame) const {
    for (const MiniGameForm& form : miniGameForms)
        if (form.template_ != nullptr && MiniGame::SameGame(form.miniGame, miniGame)) {
            engine::SceneObject* instance = engine::Instantiate(form.template_, parent);
            instance->SetActive(true);
            return instance;
        }
    const std::string message =
        fmt::format("Could not find a luggage representation of {0} for minigame {1}", GetName(),
                    miniGame ? miniGame->GetName() : std::string("(none)"));
    engine::Debug::LogError(message);
    const KTN::PopupList* list = KTN::PopupManager::popupList();
    if (list != nullptr && list->dialogVerticalPopup != nullptr)
        if (auto* dialog = KTN::PopupManager::PopWindow(list->dialogVerticalPopup))
            dialog->Init([](int) {}, "Error", message, {"Ok"});
    return nullptr;
}

engine::SceneObject* Luggage::InstantiateForGameIn3D(engine::Transform* parent) const {
    if (!engine::IsAlive(template3D)) return nullptr;
    return engine::Instantiate(template3D, parent);
}
