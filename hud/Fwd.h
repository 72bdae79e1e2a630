#pragma once
// Forward declarations of this folder's types, for headers that only pass them by pointer.

namespace KTN {
class ShakeParameters;
}
class SmcToken;
struct FeedbackSimpleText;
struct SmcParticleDestination;
struct VFXPosition;
