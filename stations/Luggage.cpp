/*
 * Describes a kind of luggage and creates its scene copies: one for a conveyor belt, one to be
 * carried, and one for each listed minigame. The three creators share the asset's templates and
 * change nothing in the asset itself. A missing belt or carried template quietly gives null,
 * whereas a missing minigame form is also reported, so callers must handle null from all three.
 */
#include "stations/Luggage.h"

#include <fmt/format.h>

#include "app/data/ContentBounds.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "characters/CustomerConstraint.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "minigames/core/MiniGame.h"
#include "stations/hotel/Conveyor.h"

void Luggage::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("luggageType", luggageType);
    visitor.Field("template3D", template3D);
    visitor.Field("templateConveyor", templateConveyor);
    visitor.Field("miniGames", miniGames, ContentBounds::kMaxMinigameItems);
}

void Luggage::MiniGameRepresentation::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("miniGame", miniGame);
    visitor.Field("template", template_);
}

engine::SceneObject* Luggage::InstantiateForMiniGame(engine::Transform* parent,
                                                     const MiniGame* miniGame) const {
    // The first entry that fits wins. Entries without a template are skipped rather than ending
    // the search, so a later entry for the same minigame can still serve.
    for (const MiniGameRepresentation& form : miniGames)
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
    // The log line is already written at this point, so a missing popup list, dialog template or
    // window only loses the dialog. Its button callback does nothing.
    if (list != nullptr && list->dialogVerticalPopup != nullptr)
        if (auto* dialog = KTN::PopupManager::PopWindow(list->dialogVerticalPopup))
            dialog->Init([](int) {}, "Error", message, {"Ok"});
    return nullptr;
}

MovingLuggage* Luggage::InstantiateForConveyor(engine::Transform* parent) const {
    const MovingLuggage* piece = templateConveyor.Get();
    if (piece == nullptr) return nullptr;
    MovingLuggage* instance = engine::Instantiate(piece, parent);
    instance->GetSceneObject()->SetActive(true);  // templates lie inactive in the scene
    return instance;
}

engine::SceneObject* Luggage::InstantiateForGameIn3D(engine::Transform* parent) const {
    // Unlike the other two creators, this one does not switch the copy active.
    if (!engine::IsAlive(template3D)) return nullptr;
    return engine::Instantiate(template3D, parent);
}

void RegisterTypesOfLuggage(engine::TypeRegistry& registry) {
    registry.Register<Luggage>();
}
