#pragma once
#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
}

// One splash entry: a picture with its fades and growth, then optionally a video.
struct SplashContainer {
    void Describe(engine::FieldVisitor& visitor);

    std::string video;
    std::string image;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    // Start width, start height, end width, end height, in interface units.
    std::vector<float> scale;
    float scaleTime = 0.0f;
    float stayTime = 0.0f;
    bool animated = false;
};
