/*
 * Drives HintLog with a hint arrow and a found mouse, and checks the lines it prints. Frame()
 * steps the runtime, lets the log look at the result and moves its output from `out` to `text`;
 * Printed() hands over `text` and empties it, so a check sees only what is new.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../stations/StationsFixture.h"
#include "HintLog.h"
#include "characters/AnchorPoint.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/ProductButton.h"

namespace {

class HintLogTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        log = std::make_unique<HintLog>(out);
    }
    void TearDown() override {
        // The log goes before the fixture it was built on, the reverse of SetUp.
        log.reset();
        StationsTest::TearDown();
    }
    // The lines printed since the last call, without their time stamps.
    std::string Printed() {
        std::string lines;
        std::istringstream in(std::exchange(text, {}));
        // Cuts through the first "s  ", three characters: "1.25 s  Hint: KeyBox" leaves "Hint:
        // KeyBox".
        for (std::string line; std::getline(in, line);) lines += line.substr(line.find("s  ") + 3) + "\n";
        return lines;
    }
    void Frame() {
        runtime->Step(0.05f);
        log->Frame();
        text += out.str();
        out.str("");
    }

    std::ostringstream out;
    std::string text;
    std::unique_ptr<HintLog> log;
};

TEST_F(HintLogTest, TheArrowAndTheMouseFindsArePrintedAsTheyChange) {
    engine::SceneObject* arrow = engine::SceneObject::Create("Hints");
    // Inactive until its renderer is listed, so activation finds the list filled.
    arrow->SetActive(false);
    auto* hints = arrow->AddComponent<HintManager>();
    hints->spriteRenderers.emplace_back(arrow->AddComponent<engine::SpriteRenderer>());
    arrow->SetActive(true);
    ProductButton* box = MakeButton<ProductButton>("KeyBox");
    box->hintPoint.Add(box, AnchorPoint(), "hintPoint");
    Frame();
    EXPECT_EQ(Printed(), "");
    hints->ForceShowHint(box);
    Frame();
    Frame();
    EXPECT_EQ(Printed(), "Hint: KeyBox\n") << "once while it shows";
    hints->HideHint();
    Frame();
    EXPECT_EQ(Printed(), "Hint: hidden\n");

    auto* mouse = engine::SceneObject::Create("Mouse")->AddComponent<FindTheMouseGame>();
    mouse->showTotalTimes = 1;
    mouse->Found();
    // Found() prints without a Frame(), so its output is moved over here.
    text += out.str();
    EXPECT_EQ(Printed(), "Mouse: found 1/1\n");
}

}  // namespace
