#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// The platform the game runs on, stored as ints in scene data.
enum class RuntimePlatform : int {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4
};

// What the application and the device tell the game about themselves, and the system calls that leave the
// game (opening a web address). Values belong to the current runtime; tests and the executable set them.
// Nothing is opened headless: every address asked for is recorded, oldest first.
class Application {
public:
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    // The graphics device's identifier (a number, as the drivers report it).
    static int graphicsDeviceId();
    static void SetGraphicsDeviceId(int id);

    // The running platform: the desktop build's own unless set.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);

    static void OpenURL(std::string_view url);
    // Starts another installed application by its package id; headless it is recorded, oldest first.
    static void LaunchApplication(std::string_view packageId);
    static const std::vector<std::string>& launchedApplications();
    static const std::vector<std::string>& openedURLs();
};

// The engine's graphics settings: the chosen quality preset (an index into the presets the build holds)
// and the multisample anti-aliasing count (0, 2, 4 or 8). Per runtime, like the screen.
class GraphicsSettings {
public:
    static int qualityPresetIndex();
    static void SetQualityPresetIndex(int index);
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
};

// The post-processing stack of a camera; only its anti-aliasing switch is modelled.
class PostProcessing : public Component {
public:
    ENGINE_TYPE(PostProcessing, Component)
    void Describe(FieldVisitor& visitor) override;

    bool antiAliasing = false;
};

}  // namespace engine
