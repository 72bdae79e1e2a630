#include "engine/AudioDevice.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include "engine/AudioClip.h"

namespace engine {

namespace {

// The SDL functions the device uses, resolved from the library the window loads too (one copy in the
// process either way).
struct SdlAudio {
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    bool loaded = false;

    bool Load(std::string& reason) {
        if (loaded) return true;
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            reason = why ? why : "libSDL2-2.0.so.0 cannot be loaded";
            return false;
        }
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function) reason = std::string("libSDL2-2.0.so.0 has no ") + name;
            return function != nullptr;
        };
        loaded = resolve(InitSubSystem, "SDL_InitSubSystem") && resolve(QuitSubSystem, "SDL_QuitSubSystem") &&
                 resolve(OpenAudioDevice, "SDL_OpenAudioDevice") &&
                 resolve(CloseAudioDevice, "SDL_CloseAudioDevice") &&
                 resolve(PauseAudioDevice, "SDL_PauseAudioDevice") && resolve(QueueAudio, "SDL_QueueAudio") &&
                 resolve(GetQueuedAudioSize, "SDL_GetQueuedAudioSize") && resolve(GetError, "SDL_GetError");
        return loaded;
    }
};

SdlAudio& Sdl() {
    static SdlAudio api;
    return api;
}

constexpr Uint32 kFrameBytes = 2 * sizeof(float);
// The longest queue kept: a tenth of a second, a few steps at any frame rate the game asks for.
constexpr Uint32 kLongestQueue = AudioClip::kRate / 10 * kFrameBytes;

}  // namespace

AudioDevice::AudioDevice(unsigned device) : id(device) {}

AudioDevice::~AudioDevice() {
    Sdl().CloseAudioDevice(id);
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& reason) {
    if (!Sdl().Load(reason)) return nullptr;
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = Sdl().GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // SDL converts to what the device takes.
    const SDL_AudioDeviceID device = Sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        reason = Sdl().GetError();
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device));
}

void AudioDevice::Write(std::span<const float> stereo) {
    const auto bytes = static_cast<Uint32>(stereo.size_bytes());
    if (bytes == 0 || Sdl().GetQueuedAudioSize(id) + bytes > kLongestQueue) return;
    Sdl().QueueAudio(id, stereo.data(), bytes);
    if (!started) {  // from the first frames on, so that the device does not start on an empty queue
        Sdl().PauseAudioDevice(id, 0);
        started = true;
    }
}

}  // namespace engine
