/*
 * Adds the locked overlay template to the fields that the popup base describes to a visitor.
 */
#include "meta/achievements/AchievementsWindow.h"

#include "engine/FieldVisitor.h"
#include "meta/achievements/AchievementsBook.h"

void AchievementsWindow::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("achievementLockedTemplate", achievementLockedTemplate);
}
