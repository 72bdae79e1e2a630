#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

// A runtime on the default 1080 x 1920 screen, with helpers that build canvases and elements.
class InterfaceFixture : public ::testing::Test {
public:
    // A root canvas with a hit tester.
    engine::SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                    engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<engine::CanvasHitTester>();
        canvas->UpdateRect();
        return object;
    }
    // An element of `size` whose centre is `offset` from the parent's centre, with an image unless told.
    engine::SceneObject* MakeElement(const std::string& name, engine::SceneObject* parent, glm::vec2 size,
                                     glm::vec2 offset = {0.0f, 0.0f}, bool image = true) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(offset);
        if (image) object->AddComponent<engine::Image>();
        return object;
    }
    // The screen point at `offset` from the screen's centre.
    static glm::vec2 FromCentre(glm::vec2 offset) { return glm::vec2(540.0f, 960.0f) + offset; }

protected:
    engine::Runtime runtime;
};
