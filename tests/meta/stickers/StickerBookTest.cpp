/*
 * Exercises the sticker book from purchase to placement, along with its star and diamond counters,
 * tile states and book colour. SetUp registers a StickerManager as a resource, which the static
 * StickerManager calls work from, and wires window, button and popup templates by hand. Tests
 * write stars, diamonds and purchases straight into PlayerData, then open the window, buy or
 * press, and step a frame so that replaced stickers are really gone before they count what is on
 * the book. Saved data is keyed by sticker name, so the names given in SetUp matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/MenuFixture.h"
#include "app/ui/PopupManager.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Text.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "meta/stickers/PurchaseStickerPopup.h"
#include "meta/stickers/StickerCollectionWindow.h"
#include "meta/stickers/StickerData.h"
#include "meta/stickers/StickerGroup.h"
#include "meta/stickers/StickerManager.h"

namespace {

using Position = StickerManager::StickerPosition;

// A book of two groups (three stickers, then one), three colours, and the window with its group buttons, its
// book and the purchase popup.
class StickerBook : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The resource store owns the manager and `manager` is just a view of it. Colours are
        // saved as an index into bookColors, so their order here decides what a stored number
        // means: 0 is white, 1 red, 2 blue.
        manager = static_cast<StickerManager*>(
            runtime->GetResources().Add("Parameters/StickerManager", std::make_unique<StickerManager>()));
        manager->bookColors = {engine::Color::white, engine::Color::red, engine::Color::blue};
        for (const char* name : {"Cat", "Dog", "Owl", "Bee"}) {
            auto sticker = std::make_unique<StickerData>();
            // The name becomes the prefix of the save keys, as in "Owl_purchased" or "Cat_placed".
            // Two stickers with one name would share their purchase and their spot.
            sticker->SetName(name);
            sticker->diamondPrice = 2;
            stickers.push_back(std::move(sticker));
        }
        for (const char* name : {"Animals", "Insects"}) {
            auto group = std::make_unique<StickerGroup>();
            group->SetName(name);
            group->displayName = name;
            groups.push_back(std::move(group));
        }
        // Groups refer to stickers owned by the fixture. Owl is the third of Animals and Bee the
        // sole one of Insects, which gives the totals 3 and 1 on the group buttons.
        groups[0]->stickers = {Sticker(0), Sticker(1), Sticker(2)};
        groups[1]->stickers = {Sticker(3)};
        manager->groups = {groups[0].get(), groups[1].get()};
        material.SetName("StickerMaterial");

        StickerCollectionWindow* window = Template<StickerCollectionWindow>("StickerBook");
        window->starsProgressImage = ChildWith<engine::Image>(window, "Stars");
        window->starsText = ChildWith<engine::RichText>(window, "StarsText");
        window->diamondsText = ChildWith<engine::RichText>(window, "Diamonds");
        window->groupButtonContainer = Child(window, "Groups")->GetTransform();
        window->book3DObject = Child(window, "Book");
        window->stickerMaterial = &material;
        engine::SceneObject* quad = engine::SceneObject::Create("StickerQuad");
        // The quad serves as a template for the stickers put on the book, so it stays inactive and
        // isn't drawn itself.
        quad->SetActive(false);
        quad->AddComponent<engine::MeshRenderer>();
        window->sticker3DObjectTemplate = quad;
        StickerGroupButtonUI* button = Template<StickerGroupButtonUI>("GroupButton");
        button->groupNameText = ChildWith<engine::RichText>(button, "Name");
        button->countText = ChildWith<engine::RichText>(button, "Count");
        window->groupButtonTemplate = button->GetSceneObject();
        list->stickerCollectionWindow = window;

        PurchaseStickerPopup* purchase = Template<PurchaseStickerPopup>("PurchaseSticker");
        purchase->stickerPriceText = ChildWith<engine::RichText>(purchase, "Price");
        purchase->purchaseButton = ChildWith<engine::Button>(purchase, "Buy");
        list->purchaseStickerPopup = purchase;
    }
    StickerData* Sticker(int i) const { return stickers[static_cast<size_t>(i)].get(); }
    StickerCollectionWindow* OpenBook() {
        auto* window = KTN::PopupManager::PopWindow(list->stickerCollectionWindow);
        // One frame lets the window finish its opening work before a test reads it.
        runtime->Step(0.02f);
        return window;
    }
    // The stickers on the book once the frame's destructions are carried out.
    static std::vector<engine::Transform*> OnBook(StickerCollectionWindow* window) {
        return window->book3DObject->GetTransform()->Children();
    }
    // A tile of the sticker, outside any window.
    StickerUI* Tile(StickerData* data) {
        auto* tile = engine::SceneObject::Create("Tile")->AddComponent<StickerUI>();
        tile->InitWithStickerData(data);
        return tile;
    }
    // Goes through the popup's own purchase handler, so the price is paid as in play. The sticker
    // shows up on the book if the window is already open, and the frame at the end completes the
    // redraw.
    void Buy(StickerData* data) {
        auto* popup = KTN::PopupManager::PopWindow(list->purchaseStickerPopup);
        popup->InitWithStickerData(data);
        popup->OnPurchaseButtonPressed();
        runtime->Step(0.02f);
    }

    StickerManager* manager = nullptr;
    std::vector<std::unique_ptr<StickerData>> stickers;
    std::vector<std::unique_ptr<StickerGroup>> groups;
    // Shared by address between the window and, in the colour test, the book. It belongs to the
    // fixture, so it outlasts the test body.
    engine::Material material;
};

TEST_F(StickerBook, OpeningShowsTheStarsBarAndEachGroupsBoughtOverTotal) {
    KTN::PlayerData::SaveInt("TotalStars", 90);
    KTN::PlayerData::SaveInt("TotalDiamonds", 7);
    KTN::PlayerData::SaveInt("Owl_purchased", 1);
    StickerCollectionWindow* window = OpenBook();
    // 90 of 180 stars fill half the bar.
    EXPECT_FLOAT_EQ(window->starsProgressImage->fillAmount(), 0.5f);
    EXPECT_EQ(window->starsText->text, "90/180");
    EXPECT_EQ(window->diamondsText->text, "7");
    engine::Transform* buttons = window->groupButtonContainer.Get();
    ASSERT_EQ(buttons->ChildCount(), 2);
    EXPECT_EQ(buttons->GetChild(0)->GetSceneObject()->GetComponent<StickerGroupButtonUI>()->countText->text,
              "1/3");
    EXPECT_EQ(buttons->GetChild(1)->GetSceneObject()->GetComponent<StickerGroupButtonUI>()->countText->text,
              "0/1");
    EXPECT_EQ(window->CurrentStickerGroup(), groups[0].get());
}

TEST_F(StickerBook, ABoughtStickerGetsARandomSpotKeptOnLaterDrawsAndMirroredOnTheBackFace) {
    KTN::PlayerData::SaveInt("TotalDiamonds", 10);
    StickerCollectionWindow* window = OpenBook();
    // Four stickers at 2 diamonds each cost 8, which leaves 2 of the 10.
    for (int i = 0; i < 4; ++i) Buy(Sticker(i));
    EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), 2);
    ASSERT_EQ(OnBook(window).size(), 4u);
    std::vector<glm::vec3> first;
    bool bothFaces[2] = {false, false};
    for (int i = 0; i < 4; ++i) {
        const std::optional<Position> stored = StickerManager::GetStickerPosition(Sticker(i));
        ASSERT_TRUE(stored && !stored->IsUnplaced());
        EXPECT_EQ(stored->zValue, 1);
        first.push_back(stored->Position());
        // The sign of z tells the face: index 0 collects z of zero or more, index 1 the negative
        // ones. Whether both get a sticker depends on the seeded random sequence, so an extra draw
        // before this point can change the outcome.
        bothFaces[stored->position_z < 0.0f] = true;
        EXPECT_LE(std::abs(stored->position_x), 0.36f);
        EXPECT_LE(std::abs(stored->position_y), 0.4f);
        // Each sticker lies 0.001 further out than the one bought before it, from 0.590 to 0.593,
        // so overlapping stickers don't share a plane.
        EXPECT_NEAR(std::abs(stored->position_z), 0.59f + 0.001f * static_cast<float>(i), 1e-6f);
    }
    EXPECT_TRUE(bothFaces[0] && bothFaces[1]) << "the seeded draws put stickers on both faces";
    // The first pass looks at the quads made by the purchases, the second at those made by a
    // refresh. The step after RefreshStickersOnBook matters: until the frame ends, the replaced
    // quads are still children and would be counted too.
    for (int draw = 0; draw < 2; ++draw) {
        for (engine::Transform* quad : OnBook(window))
            EXPECT_EQ(quad->localScale.x < 0.0f, quad->localPosition.z < 0.0f)
                << "mirrored on the back face only";
        window->RefreshStickersOnBook();
        runtime->Step(0.02f);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StickerManager::GetStickerPosition(Sticker(i))->Position(), first[i]);
    EXPECT_EQ(OnBook(window).size(), 4u);
}

TEST_F(StickerBook, RemovingDeletesTheSpotAndPuttingItBackDrawsANewOne) {
    KTN::PlayerData::SaveInt("TotalDiamonds", 10);
    StickerCollectionWindow* window = OpenBook();
    Buy(Sticker(0));
    const glm::vec3 before = StickerManager::GetStickerPosition(Sticker(0))->Position();
    // Removal acts on the sticker being edited, so edit mode has to be entered first.
    window->GoToEditMode(Sticker(0));
    window->OnRemoveStickerPressed();
    runtime->Step(0.02f);
    EXPECT_FALSE(StickerManager::IsPlaced(Sticker(0)));
    EXPECT_TRUE(OnBook(window).empty());
    // Removing takes away the spot but not the purchase, so the tile reads available, not buyable.
    // Pressing it places the sticker without the purchase popup, and the open window shows it
    // although the tile is outside that window.
    StickerUI* tile = Tile(Sticker(0));
    EXPECT_EQ(tile->State(), StickerUI::eState::available);
    tile->OnButtonPressed();
    runtime->Step(0.02f);
    EXPECT_EQ(tile->State(), StickerUI::eState::placed);
    ASSERT_EQ(OnBook(window).size(), 1u);
    EXPECT_NE(StickerManager::GetStickerPosition(Sticker(0))->Position(), before);
}

TEST_F(StickerBook, TilesAreLockedByStarsBuyableThenAvailableOrPlaced) {
    Sticker(1)->starsRequired = 5;
    KTN::PlayerData::SaveInt("TotalStars", 4);
    StickerUI* locked = Tile(Sticker(1));
    locked->stickerPriceArea = engine::SceneObject::Create("Price");
    // Tile() has already initialised the sticker before the price area is assigned, so the state
    // must be applied again for the area to follow it.
    locked->Refresh();
    EXPECT_EQ(locked->State(), StickerUI::eState::locked);
    locked->OnButtonPressed();
    EXPECT_EQ(runtime->FindObjectOfType<PurchaseStickerPopup>(), nullptr);
    // The requirement is inclusive: 4 of 5 stars is locked, 5 is enough. Stars are written
    // straight to storage, so the tile needs a Refresh to notice.
    KTN::PlayerData::SaveInt("TotalStars", 5);
    locked->Refresh();
    EXPECT_EQ(locked->State(), StickerUI::eState::buyable);
    EXPECT_TRUE(locked->stickerPriceArea->ActiveSelf());
    locked->OnButtonPressed();
    auto* popup = runtime->FindObjectOfType<PurchaseStickerPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->stickerPriceText->text, "x2");
    EXPECT_FALSE(popup->purchaseButton->interactable) << "no diamonds";
}

TEST_F(StickerBook, AColourPressSelectsItEverywhereRecoloursTheBookAndIsKept) {
    auto* book = engine::SceneObject::Create("Book")->AddComponent<StickerCollectionBook>();
    book->material = &material;
    BookColorButtonUI* buttonTemplate = Template<BookColorButtonUI>("ColorButton");
    buttonTemplate->selectionObject = Child(buttonTemplate, "Selected");
    buttonTemplate->image = buttonTemplate->GetSceneObject()->AddComponent<engine::Image>();
    // The container makes its buttons during activation, so the template is assigned while it is
    // inactive and the children can be read right afterwards. A second call builds a new container
    // next to the first.
    auto open = [&] {
        engine::SceneObject* object = engine::SceneObject::Create("Colors");
        object->SetActive(false);
        object->AddComponent<BookColorContainerUI>()->colorButtonTemplate = buttonTemplate->GetSceneObject();
        object->SetActive(true);
        std::vector<BookColorButtonUI*> buttons;
        for (engine::Transform* child : object->GetTransform()->Children())
            buttons.push_back(child->GetSceneObject()->GetComponent<BookColorButtonUI>());
        return buttons;
    };
    std::vector<BookColorButtonUI*> buttons = open();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->selectionObject->ActiveSelf());
    // Pressing the second button moves the selection off the first, tints the shared material and
    // stores index 1, the place of red in bookColors.
    buttons[1]->OnButtonPressed();
    EXPECT_FALSE(buttons[0]->selectionObject->ActiveSelf());
    EXPECT_TRUE(buttons[1]->selectionObject->ActiveSelf());
    EXPECT_FALSE(buttons[2]->selectionObject->ActiveSelf());
    EXPECT_EQ(material.GetColor("_Color"), engine::Color::red);
    EXPECT_EQ(KTN::PlayerData::LoadInt("BookColorIndex", -1), 1);
    buttons = open();
    EXPECT_TRUE(buttons[1]->selectionObject->ActiveSelf()) << "the next opening shows it chosen";
}

TEST_F(StickerBook, AStoredColourIndexOutsideTheListReadsAsTheFirstColour) {
    // With three colours the valid indices are 0 to 2, so -1 and 3 test both edges. Reading falls
    // back to white and logs the key.
    for (int stored : {-1, 3, 99}) {
        KTN::PlayerData::SaveInt("BookColorIndex", stored);
        engine::LogCapture log;
        EXPECT_EQ(StickerManager::GetBookColor(), engine::Color::white) << stored;
        EXPECT_TRUE(log.Contains("BookColorIndex")) << stored;
    }
    StickerManager::SaveBookColor(engine::Color::green);  // not a book colour
    // An unknown colour is saved as -1, which reads back as the first colour, as shown above. The
    // default of 0 makes sure that -1 was really written.
    EXPECT_EQ(KTN::PlayerData::LoadInt("BookColorIndex", 0), -1);
}

TEST_F(StickerBook, ADamagedOrForeignSpotCountsAsNoSpotAndTheStickerGetsANewOne) {
    KTN::PlayerData::SaveInt("Cat_purchased", 1);
    KTN::PlayerData::SaveInt("Dog_purchased", 1);
    // Two kinds of bad data: text that is no record, and a well-formed record of another type.
    // Both have to read as no spot and log an error, not yield a position filled with defaults.
    KTN::PlayerData::SaveString("Cat_placed", "not a record");
    ScoreSystem::LevelResult foreign;
    foreign.bestScore = 5;
    KTN::PlayerData::SaveObject("Dog_placed", foreign);
    engine::LogCapture log;
    EXPECT_FALSE(StickerManager::GetStickerPosition(Sticker(0)).has_value());
    EXPECT_FALSE(StickerManager::GetStickerPosition(Sticker(1)).has_value());
    EXPECT_GE(log.Count(engine::LogType::Error), 2);
    // Opening the window draws the bought stickers and gives a fresh spot to those that lack one.
    // Owl and Bee aren't bought, so the book holds 2.
    StickerCollectionWindow* window = OpenBook();
    EXPECT_EQ(OnBook(window).size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const std::optional<Position> fresh = StickerManager::GetStickerPosition(Sticker(i));
        ASSERT_TRUE(fresh.has_value()) << i;
        EXPECT_FALSE(fresh->IsUnplaced());
    }
}

}  // namespace
