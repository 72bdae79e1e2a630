#pragma once
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
template <class T>
struct Reflection;
}

// Stores at start that push notifications are wanted ("pushNotifsTrigger" = 1, per profile).
class NotificationsManager : public engine::Component {
public:
    ENGINE_TYPE(NotificationsManager, engine::Component)
    void OnCreated() override;
    void HandleRemoteSettings() {}
};

// A link to another game's store page: the address of the running platform, else the fallback.
class BuyOtherGame : public KTN::KTNComponent {
public:
    ENGINE_TYPE(BuyOtherGame, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BuyOtherGame>& r);

    struct PlatformBuy {
        void Describe(engine::FieldVisitor& visitor);
        engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
        std::string url;
    };

    void GotoBuyPage();
    void LoadUrl(const std::string& url);

    std::string fallbackUrl;
    std::vector<PlatformBuy> platforms;
};
