#pragma once
#include <functional>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class LevelBalancing;

// Makes its scene object level-dependent: the object is hidden in the listed levels and shown in every
// other. Decided when the object is first created, when a level's scenes have loaded and at the start
// of the shift.
class LevelVisibility : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LevelVisibility, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<LevelBalancing*>& HiddenInThose() { return hiddenInThose; }
    // The level exists and is in the list.
    bool ShouldHide(const LevelBalancing* level) const;
    bool isHiddenFor(const LevelBalancing* level) const;
    // Adds the level to the list (hidden) or removes it (shown) when that changes anything.
    void SetHiddenFor(LevelBalancing* level, bool hidden);
    // Activates the object unless the list holds the level.
    void Show(const LevelBalancing* level);
    // Shows or hides the object for the level; true, with a debug warning, when it was active although
    // hidden for the level. With no level the object is shown.
    virtual bool ApplyVisibilityFor(const LevelBalancing* level);
    virtual void SetInvisible();
    // Empties the list and shows the object.
    void Clear();

    // Every LevelVisibility in memory, inactive objects included.
    static void ForAllLevelVisibilityDo(const std::function<void(LevelVisibility*)>& action);
    static void ApplyAllVisibilitiesFor(const LevelBalancing* level);
    static void ShowAll();
    static void HideAll();

    void OnCreated() override;

    std::vector<LevelBalancing*> hiddenInThose;
};
