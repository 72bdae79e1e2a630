#pragma once
#include <vector>

namespace engine {
class FieldVisitor;
}
class CompoundBalloon;
class DialogBalloon;
class ObjectiveBallon;
class ServiceBalloon;
class StationBalloon;
class TrayHintBalloon;

// The balloon templates and pointer kinds.
struct BalloonParameters {
    // The direction a dialog balloon's tail points to.
    enum class BalloonPointer { None, Left, Right, Down };

    void Describe(engine::FieldVisitor& visitor);

    // The pointers balloons are shown with; an angry customer's post balloon uses the first.
    std::vector<BalloonPointer> pointers;
    // The template of dialog balloons made in a given canvas without one of their own.
    DialogBalloon* dialogBalloonTemplate = nullptr;
    // The template of post balloons made without one of their own.
    DialogBalloon* postBalloonTemplate = nullptr;
    ServiceBalloon* serviceBalloonTemplate = nullptr;
    StationBalloon* stationBalloonTemplate = nullptr;
    // The service balloon at the bar.
    ServiceBalloon* barBalloonTemplate = nullptr;
    // The tray overflow hint.
    ::TrayHintBalloon* TrayHintBalloon = nullptr;
    ObjectiveBallon* objectiveBalloonTemplate = nullptr;
    // The compound balloons: the common one and the bar's.
    CompoundBalloon* compoundBalloonTemplate = nullptr;
    CompoundBalloon* barCompoundBalloonTemplate = nullptr;
};
