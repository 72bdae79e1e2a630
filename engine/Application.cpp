/*
 * Keeps what the game is told about its application, device and graphics in one record per
 * runtime, which the static methods of both Application and GraphicsSettings reach through
 * State(). Setters store a value as given and getters read it back, so a change here does not
 * itself switch a preset or sampling mode. Requests that would leave the game are only appended to
 * lists.
 */
#include "engine/Application.h"

#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"

namespace engine {

namespace {
struct ApplicationState {
    std::string version = "1.0";
    std::string deviceModel = "Headless";
    int graphicsDeviceId = 0;
    std::vector<std::string> openedURLs;
    std::vector<std::string> launchedApplications;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int qualityPresetIndex = 0;
    int antiAliasing = 0;
};

// Looked up afresh on each call, so the accessors follow whichever runtime is current; a reference
// kept from one still points into the earlier runtime's record.
ApplicationState& State() {
    return RuntimeLocal<ApplicationState>::Get();
}
}  // namespace

const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::deviceModel() {
    return State().deviceModel;
}
void Application::SetDeviceModel(std::string model) {
    State().deviceModel = std::move(model);
}
int Application::graphicsDeviceId() {
    return State().graphicsDeviceId;
}
void Application::SetGraphicsDeviceId(int id) {
    State().graphicsDeviceId = id;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform value) {
    State().platform = value;
}

void Application::LaunchApplication(std::string_view packageId) {
    State().launchedApplications.emplace_back(packageId);
}
const std::vector<std::string>& Application::launchedApplications() {
    return State().launchedApplications;
}

// Repeated addresses are kept as separate entries. Appending can reallocate the list, so
// references to its elements must not be held across calls.
void Application::OpenURL(std::string_view url) {
    State().openedURLs.emplace_back(url);
}
const std::vector<std::string>& Application::openedURLs() {
    return State().openedURLs;
}

int GraphicsSettings::qualityPresetIndex() {
    return State().qualityPresetIndex;
}
void GraphicsSettings::SetQualityPresetIndex(int index) {
    State().qualityPresetIndex = index;
}
int GraphicsSettings::antiAliasing() {
    return State().antiAliasing;
}
void GraphicsSettings::SetAntiAliasing(int samples) {
    State().antiAliasing = samples;
}

// This switch belongs to the component and is independent of the runtime-wide sample count in
// GraphicsSettings.
void PostProcessing::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("antiAliasing", antiAliasing);
}

}  // namespace engine
