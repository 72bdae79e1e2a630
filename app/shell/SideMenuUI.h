#pragma once
#include "app/ui/BaseWindow.h"
#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class AnimationClip;
class RectTransform;
}  // namespace engine

// Marks a side-menu field for the editor; no field carries it.
class SideMenuAttribute : public engine::PropertyAttribute {};

// A popup with a details area showing one sub-menu window at a time; a new one replaces the shown one,
// which closes.
class SideMenuUI : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(SideMenuUI, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // "showDetails", the shown sub-menu closed (destroyed at once while the application quits), then a
    // copy of `details` under the details area, kept and opened.
    void ShowDetailWindow(const SubMenuBaseWindow* details);
    bool HasSubMenu() const { return currentDetails.IsAlive(); }
    float SubMenuWidth() const { return _subMenuWidth; }
    void SubMenuWidth(float width) { _subMenuWidth = width; }

    engine::Animator* detailsAnimator = nullptr;
    engine::RectTransform* detailsParent = nullptr;
    engine::AnimationClip* detailsOpenedClip = nullptr;
    engine::Ref<SubMenuBaseWindow> currentDetails;

private:
    float _subMenuWidth = 0.0f;
};

class SettingsUI : public SubMenuBaseWindow {
public:
    ENGINE_TYPE(SettingsUI, SubMenuBaseWindow)
};

class HowToPlayUI : public SubMenuBaseWindow {
public:
    ENGINE_TYPE(HowToPlayUI, SubMenuBaseWindow)
};

// The button that picks the side menu's sub-menu.
class UI_ShowSubMenu : public engine::Component {
public:
    ENGINE_TYPE(UI_ShowSubMenu, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<UI_ShowSubMenu>& r);

    void ShowMenu();

    SideMenuUI* parentMenu = nullptr;
    SubMenuBaseWindow* menuToShow = nullptr;
};
