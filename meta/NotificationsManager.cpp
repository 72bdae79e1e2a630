/*
 * Holds two independent components: one stores the push notification flag when it is created, the
 * other opens a store page chosen by the running platform.
 */
#include "meta/NotificationsManager.h"

#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "framework/PlayerData.h"

void NotificationsManager::OnCreated() {
    Component::OnCreated();
    // Writes only when the stored value is not yet 1, so later starts leave the player data
    // untouched.
    if (KTN::PlayerData::LoadInt("pushNotifsTrigger", 0) != 1)
        KTN::PlayerData::SaveInt("pushNotifsTrigger", 1);
}

void BuyOtherGame::PlatformBuy::Describe(engine::FieldVisitor& v) {
    v.Field("platform", platform);
    v.Field("url", url);
}

void BuyOtherGame::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("fallbackUrl", fallbackUrl);
    v.Field("platforms", platforms);
}

void BuyOtherGame::Reflect(engine::Reflection<BuyOtherGame>& r) {
    r.Add(engine::Method("GotoBuyPage", &BuyOtherGame::GotoBuyPage));
}

void BuyOtherGame::GotoBuyPage() {
    const engine::RuntimePlatform running = engine::Application::platform();
    // The first entry for the platform wins, even if its url is empty; the fallback serves only
    // platforms with no entry.
    for (const PlatformBuy& each : platforms)
        if (each.platform == running) {
            LoadUrl(each.url);
            return;
        }
    LoadUrl(fallbackUrl);
}

void BuyOtherGame::LoadUrl(const std::string& url) {
    engine::Application::OpenURL(url);
}
