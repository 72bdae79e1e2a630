/*
 * Swaps the window in a side menu's details area. A press reaches UI_ShowSubMenu::ShowMenu by its
 * reflected name, which hands the button's template to ShowDetailWindow on the parent menu.
 * `currentDetails` remembers the copy made there, so that the next call knows what to remove.
 */
#include "app/shell/SideMenuUI.h"

#include "app/ui/PopupManager.h"
#include "app/ui/UI_Helper.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void SideMenuUI::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("detailsAnimator", detailsAnimator);
    visitor.Field("detailsParent", detailsParent);
    visitor.Field("detailsOpenedClip", detailsOpenedClip);
}

void SideMenuUI::ShowDetailWindow(const SubMenuBaseWindow* details) {
    if (detailsAnimator) detailsAnimator->SetTrigger("showDetails");
    if (SubMenuBaseWindow* shown = currentDetails.Get()) {
        if (KTN::PopupManager::IsPlaying())
            shown->Close();
        else
            engine::DestroyImmediate(shown->GetSceneObject());
    }
    // Cleared before the null check: after a call with null, HasSubMenu is false even if the old
    // window is still alive while it closes.
    currentDetails.Reset();
    if (!details) return;
    SubMenuBaseWindow* made = KTN::UI_Helper::PopUITemplateWithAnchors(
        details, detailsParent ? detailsParent->GetTransform() : nullptr);
    currentDetails = made;
    // The copy may be null, in which case `currentDetails` stays empty.
    if (made) made->Open();
}

void UI_ShowSubMenu::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("parentMenu", parentMenu);
    visitor.Field("menuToShow", menuToShow);
}

void UI_ShowSubMenu::Reflect(engine::Reflection<UI_ShowSubMenu>& r) {
    r.Add(engine::Method("ShowMenu", &UI_ShowSubMenu::ShowMenu));
}

void UI_ShowSubMenu::ShowMenu() {
    if (parentMenu) parentMenu->ShowDetailWindow(menuToShow);
}
