#include "engine/LogViewer.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace engine {

LogViewer::LogViewer() = default;
LogViewer::~LogViewer() = default;

void LogViewer::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("maxLines", maxLines);
}

void LogViewer::OnEnabled() {
    if (!capture) capture = std::make_unique<LogCapture>(false);
}

void LogViewer::OnDisabled() {
    Collect();
    capture.reset();
}

void LogViewer::OnLateFrame() {
    Collect();
}

const std::deque<LogLine>& LogViewer::Lines() {
    Collect();
    return kept;
}

void LogViewer::Collect() {
    if (capture) {
        for (const LogLine& line : capture->Lines()) kept.push_back(line);
        capture->Clear();
    }
    while (!kept.empty() && static_cast<int>(kept.size()) > std::max(maxLines, 0)) kept.pop_front();
}

}  // namespace engine
