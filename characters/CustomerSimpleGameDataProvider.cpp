/*
 * Connects a simple gesture game to the customer it is played for. Starting the game stops the
 * customer's updates, and both ways of ending it, finished or closed unfinished, turn them on
 * again. Each callback fetches the customer anew and does nothing when there is none. Popups are
 * placed by projecting a station point onto the screen.
 */
#include "characters/CustomerSimpleGameDataProvider.h"

#include "app/data/GameParameters.h"
#include "characters/AnchorPoint.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelClock.h"
#include "minigames/gestures/BaseGesture.h"
#include "stations/Station.h"

CustomerSimpleGameDataProvider::CustomerSimpleGameDataProvider(Customer* client) : _customer(client) {}

void CustomerSimpleGameDataProvider::OnStartGame() {
    if (Customer* client = _customer.Get()) client->SetUpdatable(false);
}

void CustomerSimpleGameDataProvider::OnEndGame(int quickActionDeadLine) {
    Customer* client = _customer.Get();
    if (client == nullptr) return;
    // The comparison is strict: with a deadline of 5000, finishing at 4999 earns the heart and
    // 5000 does not. A late finish still resumes the customer's updates below.
    if (LevelClock::levelTime() < quickActionDeadLine) {
        if (CustomerMood* mood = client->mood.Get()) mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
        KTN::GameEventSystem::Events().quickAction.Invoke(client);
    }
    client->SetUpdatable(true);
}

void CustomerSimpleGameDataProvider::OnClosedUnfinished() {
    Customer* client = _customer.Get();
    if (client == nullptr) return;
    // Updates are turned on before the customer is told to leave, since it would otherwise stay
    // stopped from OnStartGame.
    client->SetUpdatable(true);
    client->OnMoodDeadWhileAsking(false, false);
}

void CustomerSimpleGameDataProvider::OnNewGesture(int index, BaseGesture* gesture) {
    Customer* client = _customer.Get();
    Station* station = client ? client->currentStation() : nullptr;
    if (station != nullptr) PlaceGesture(gesture, station->simpleGamePoint, index);
}

void CustomerSimpleGameDataProvider::PlaceGesture(BaseGesture* gesture, const AnchorReference& points,
                                                  int index) {
    // An empty set of points is ruled out before the index is wrapped by their count. With 3
    // points, index 4 lands on point 1.
    if (gesture == nullptr || points.Count() == 0) return;
    const AnchorPoint* point = points.Modulo(index);
    engine::Camera* camera = engine::Camera::main();
    if (point == nullptr || camera == nullptr) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(point->WorldPosition());
    engine::Transform* popup = gesture->GetTransform();
    // Only x and y come from the projection; the popup keeps its own depth.
    popup->SetPosition({screen.x, screen.y, popup->GetPosition().z});
}

BaseGesture* CustomerSimpleGameDataProvider::GetTemplate(GestureType type) {
    return GameParameters::GetTemplateForGesture(type);
}
