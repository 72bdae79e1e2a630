/*
 * Builds a stack of checklist pages from the preset and lets the player work through it from the
 * front. Init creates the pages with their boxes, and only the front page is connected to the
 * window. Taps reach NodeClick; when the page is complete EnableSlider readies the slider, whose
 * finish calls EndSwipe. That either removes the front page and connects the next one, or ends the
 * play through OnGameFinished. The papers list and currentPage share the same node pointers, so a
 * copied page still refers to the same boxes.
 */
#include "minigames/Clipboard/ClipboardMinigameWindow.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"
#include "minigames/core/MinigameSlider.h"

void ClipboardMinigamePreset::PaperInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("NodeCount", NodeCount);
}

void ClipboardMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("Papers", Papers);
    // Checked only while reading, and only logged here; Init throws when a play starts with such a
    // preset.
    if (visitor.IsReading() && Papers.empty())
        engine::Debug::LogError("The clipboard preset " + GetName() + ", field Papers: no page");
}

void ClipboardList::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("animator", animator);
    visitor.Field("Rect", Rect);
    visitor.Field("SignPlaces", SignPlaces);
}

void ClipboardList::Init(int signPlacesCount) {
    if (static_cast<int>(SignPlaces.size()) < signPlacesCount)
        engine::Debug::LogError("NodeCount for checklist is bigger than node places count!");
    // With five places and a count of 3, places 0 to 2 are shown and 3 and 4 hidden. A count above
    // the number of places is logged and simply shows them all.
    for (size_t k = 0; k < SignPlaces.size(); ++k)
        if (engine::RectTransform* place = SignPlaces[k].Get())
            place->GetSceneObject()->SetActive(static_cast<int>(k) < signPlacesCount);
}

void ClipboardList::FlyAway() {
    if (engine::Animator* fly = animator.Get()) fly->SetEnabled(true);
}

void ClipboardPenHolder::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("animator", animator);
    visitor.Field("rect", rect);
    visitor.Field("longSignStateName", longSignStateName);
    visitor.Field("shortSignStateName", shortSignStateName);
}

void ClipboardPenHolder::ShowPointer(const glm::vec3& position, bool longSign) {
    if (engine::RectTransform* pen = rect.Get()) pen->GetTransform()->SetPosition(position);
    if (engine::Animator* pen = animator.Get()) pen->Play(longSign ? longSignStateName : shortSignStateName);
}

void ClipboardMinigameWindow::ClipboardPage::Init(MiniGameWindow* miniGame) {
    for (CheckInNode* node : Nodes) node->Init(miniGame);
}

bool ClipboardMinigameWindow::ClipboardPage::AllNodesChecked() const {
    // Reads the flag that CheckInNode::OnClick sets before it reports the tap, so the box just
    // tapped already counts.
    for (const CheckInNode* node : Nodes)
        if (!node->Checked) return false;
    return true;
}

void ClipboardMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("CheckInNodeTemplate", CheckInNodeTemplate);
    visitor.Field("checkBoxShiftYValue", checkBoxShiftYValue);
    visitor.Field("checkBoxPositions", checkBoxPositions);
    visitor.Field("slider", slider);
    visitor.Field("penHolder", penHolder);
    visitor.Field("sliderGo", sliderGo);
    visitor.Field("listTemplate", listTemplate);
    visitor.Field("listPlace", listPlace);
    visitor.Field("listShiftVector", listShiftVector);
    visitor.Field("isAngryExitOnFail", isAngryExitOnFail);
}

void ClipboardMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame =
        BaseInit<ClipboardMinigamePreset, ClipboardState, ClipboardMinigameWindow>(minigame, customer);
    // Kept for OnGameFinished, which may send this customer away after a failed play.
    currentCustomer = customer;
    Init();
}

void ClipboardMinigameWindow::Init() {
    const std::string window = GetSceneObject()->GetName();
    if (selectedGame->Papers.empty())
        throw std::runtime_error("the clipboard preset " + selectedGame->GetName() + " has no page");
    int boxes = 0;
    // The check box positions are shared out over all pages in one run, so the window needs as
    // many as the pages have boxes together. Pages of 3 and 2 boxes need 5.
    for (const ClipboardMinigamePreset::PaperInfo& paper : selectedGame->Papers) boxes += paper.NodeCount;
    if (static_cast<int>(checkBoxPositions.size()) < boxes)
        throw std::runtime_error(
            fmt::format("the window {} has {} check box positions for the {} boxes of {}", window,
                        checkBoxPositions.size(), boxes, selectedGame->GetName()));
    if (!listTemplate || !CheckInNodeTemplate)
        throw std::runtime_error("the window " + window + " has no page or check box template");
    papers.clear();
    int first = 0;
    for (size_t i = 0; i < selectedGame->Papers.size(); ++i) {
        const int n = selectedGame->Papers[i].NodeCount;
        engine::Transform* place = listPlace ? listPlace->GetTransform() : GetTransform();
        ClipboardList* list = engine::Instantiate(listTemplate.Get(), place);
        list->Init(n);
        // Each new page becomes the first sibling, ahead of the pages made before it. Three pages
        // A, B and C end in the order C, B, A, which leaves the preset's first page last among
        // them and so on top.
        list->GetTransform()->SetSiblingIndex(0);
        if (engine::RectTransform* rect = list->Rect.Get())
            rect->SetAnchoredPosition(rect->anchoredPosition() + listShiftVector * static_cast<float>(i));
        // ClipboardList::Init only logs a shortage, so this stops the play before the loop below
        // would index past the last place.
        if (static_cast<int>(list->SignPlaces.size()) < n)
            throw std::runtime_error(fmt::format("the page of {} has {} places for {} boxes",
                                                 selectedGame->GetName(), list->SignPlaces.size(), n));
        ClipboardPage page{list, {}};
        for (int k = 0; k < n; ++k) {
            engine::RectTransform* signPlace = list->SignPlaces[static_cast<size_t>(k)].Get();
            CheckInNode* node = engine::Instantiate(CheckInNodeTemplate.Get(), signPlace->GetTransform());
            // The index runs on across pages: after a first page of 3 boxes, the second page
            // starts at position 3. The box graphics go under the window's position, while
            // ShiftMarks puts the sign and the box's rectangle under the page's own place.
            node->ShiftCheckBox(checkBoxPositions[static_cast<size_t>(first + k)].Get());
            if (node->Rect != nullptr) node->Rect->SetAnchoredPosition({0.0f, 0.0f});
            node->ShiftMarks(signPlace);
            page.Nodes.push_back(node);
        }
        first += n;
        papers.push_back(std::move(page));
    }
    // Only the front page is connected; the boxes of the pages below have no click listener from
    // Init until their turn comes.
    currentPage = papers.front();
    currentPage.Init(this);
    ShowHint();
}

void ClipboardMinigameWindow::NodeClick(CheckInNode* node) {
    HideHint();
    if (ClipboardPenHolder* pen = penHolder.Get())
        if (node->CheckInBoxRect != nullptr)
            pen->ShowPointer(node->CheckInBoxRect->GetTransform()->GetPosition(), false);
    MinigameFinish::PlaySound(&GameParameters::MinigameCheckmarkSFX);
    if (currentPage.AllNodesChecked()) StartRoutine(EnableSlider());
}

engine::Routine ClipboardMinigameWindow::EnableSlider() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::SceneObject* go = sliderGo.Get()) go->SetActive(true);
    if (MinigameSlider* swipe = slider.Get()) swipe->Initialize([this] { EndSwipe(); });
}

void ClipboardMinigameWindow::EndSwipe() {
    // The page being swiped is still in the list here, so a size of 1 means it is the last. With
    // two pages the first swipe starts the routine and the second ends the play.
    if (papers.size() > 1)
        StartRoutine(EndSwipeRoutine());
    else
        OnGameFinished();
}

engine::Routine ClipboardMinigameWindow::EndSwipeRoutine() {
    // A copy, because the erase below destroys the list's entry while the page's boxes are still
    // needed.
    ClipboardPage leaving = papers.front();
    MinigameFinish::PlaySound(&GameParameters::OfficeNextPaperSFX);
    leaving.List->FlyAway();
    papers.erase(papers.begin());
    // The slider stays hidden until EnableSlider shows it again for the next complete page.
    if (engine::SceneObject* go = sliderGo.Get()) go->SetActive(false);
    for (CheckInNode* node : leaving.Nodes) node->DisableSign();
    co_await engine::WaitForSeconds{0.5f};
    // The next page is connected only after the wait, so its boxes report no taps while the old
    // page is leaving.
    currentPage = papers.front();
    currentPage.Init(this);
}

void ClipboardMinigameWindow::OnGameFinished() {
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    outcome.failed = [this] {
        // The angry exit needs both the window's switch and a customer; otherwise a failed play
        // moves nobody.
        if (!isAngryExitOnFail || currentCustomer == nullptr) return;
        const MiniGameHost& host = MiniGameHost::Installed();
        host.CustomerToExit(currentCustomer, true);
        host.HeroToIdle();
    };
    MinigameFinish::Score(*this, selectedGame->scoreForHeart, outcome);
}
