#pragma once

namespace engine {
class FieldVisitor;
}

// Options of one clip of a cinematic clip sequence.
struct CineAnimClipInfo {
    void Describe(engine::FieldVisitor& visitor);

    int loopCount = 1;
    // Milliseconds the clip is held instead of its length; 0 keeps the clip's own length.
    int ForceClipLength = 0;
    // Cross-fade into the clip, seconds.
    float BlendLength = 0.3f;
};
