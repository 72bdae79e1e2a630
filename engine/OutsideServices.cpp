#include "engine/OutsideServices.h"

#include "engine/RuntimeLocal.h"

namespace engine {

namespace {
struct OutsideServicesState {
    AnalyticsClient::DependencyStatus analyticsAnswer = AnalyticsClient::DependencyStatus::Available;
    bool analyticsReady = false;
    std::vector<std::string> analyticsCalls;
    int refreshRequests = 0;
    int signInRequests = 0;
    bool signedIn = false;
};

OutsideServicesState& State() {
    return RuntimeLocal<OutsideServicesState>::Get();
}
}  // namespace

void AnalyticsClient::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    OutsideServicesState& state = State();
    state.analyticsCalls.emplace_back("CheckAndFixDependencies");
    const DependencyStatus answer = state.analyticsAnswer;
    if (answer == DependencyStatus::Available) state.analyticsReady = true;
    if (done) done(answer);
}

void AnalyticsClient::SetDependencyAnswer(DependencyStatus status) {
    State().analyticsAnswer = status;
}

bool AnalyticsClient::IsReady() {
    return State().analyticsReady;
}

const std::vector<std::string>& AnalyticsClient::Received() {
    return State().analyticsCalls;
}

void RemoteSettings::RequestRefresh() {
    ++State().refreshRequests;
}

int RemoteSettings::RefreshRequests() {
    return State().refreshRequests;
}

void GameServices::SignIn(const std::function<void(bool)>& done) {
    OutsideServicesState& state = State();
    ++state.signInRequests;
    state.signedIn = true;
    if (done) done(true);
}

int GameServices::SignInRequests() {
    return State().signInRequests;
}

bool GameServices::IsSignedIn() {
    return State().signedIn;
}

}  // namespace engine
