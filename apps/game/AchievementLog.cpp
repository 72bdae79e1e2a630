/*
 * Writes a line for each achievement event that carries a definition.
 */
#include "AchievementLog.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "meta/achievements/AchievementDefinition.h"

AchievementLog::AchievementLog(std::ostream& out) : out(out) {
    // The named local keeps the context open while the listener is added; the destructor later
    // removes listeners by the same owner.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().onAchievement.AddListener(
        KTN::Listener::Of(this, &AchievementLog::OnAchievement));
}

AchievementLog::~AchievementLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AchievementLog::OnAchievement(Achievements::AchievementDefinition* definition) {
    if (definition) out << "Achievement: " << definition->trackingId << " unlocked\n" << std::flush;
}
