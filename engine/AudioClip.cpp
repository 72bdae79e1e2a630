#include "engine/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, float clipLength) : length(clipLength) {
    SetName(std::move(name));
}

}  // namespace engine
