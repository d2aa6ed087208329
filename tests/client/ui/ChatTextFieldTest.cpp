// The chat input line: layout, opening, OK and close, keys and taps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/IChatable.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "tests/client/ui/WidgetFixture.h"

namespace {
using namespace CLIENT_NS;

// Records what the chat line reports, so a test can tell a sent text from a cancelled line and
// from one that closed without a word to its owner.
struct Owner : IChatable {
  std::vector<std::pair<std::string, std::string>> sent;
  int cancels = 0;
  void onChatFromMe(const std::string& text, const std::string& to) override { sent.emplace_back(text, to); }
  void onCancelChat() override { ++cancels; }
};

// Gives each test a chat line of its own. The base fixture is set up before the line is built.
class ChatTextFieldTest : public widgets::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    line = std::make_unique<ChatTextField>();
  }
  void typeText(const std::string& s) {
    for (char c : s) line->keyPressed(c);
  }
  // Press and release at one spot, with no drag between them, so that the release counts as a
  // click.
  void tap(int x, int y) {
    pointer::press(x, y);
    pointer::release(x, y);
  }
  std::unique_ptr<ChatTextField> line;
  Owner owner;
};

TEST_F(ChatTextFieldTest, LayoutWidthsAndPlaces) {
  struct Case {
    int canvasW, boxW;
  };
  // Canvases of 400 and 341 both give a box of 280. At 320 the box is 30 narrower than the canvas,
  // at 200 and 190 it is 20 narrower.
  for (const Case c : {Case{320, 290}, Case{200, 180}, Case{190, 170}, Case{400, 280}, Case{341, 280}}) {
    setCanvas(c.canvasW, 240);
    line->initChatTextField();
    EXPECT_EQ(line->w, c.boxW) << c.canvasW;
    EXPECT_EQ(line->x, (c.canvasW - c.boxW) / 2) << c.canvasW;
    EXPECT_EQ(line->tfChat->width, c.boxW - 24) << c.canvasW;
  }
  setCanvas(320, 240);
  line->initChatTextField();
  EXPECT_EQ(line->h, mScreen::ITEM_HEIGHT + 2 + 56);
  EXPECT_EQ(line->y, 240 - line->h - 35) << "near the bottom on a PC";
  EXPECT_EQ(line->tfChat->x, line->x + 12);
  EXPECT_EQ(line->tfChat->y, line->y + 20);
  // On this canvas the box starts at 15 and the left button 63 further in, at 78; the right one
  // follows at 166.
  EXPECT_EQ(line->left->x, line->x + (290 - 164) / 2);
  EXPECT_EQ(line->left->y, line->y + line->h - 27);
  EXPECT_EQ(line->right->x, line->left->x + 88);
  // The field's own done action is the OK command, so finishing the input and pressing OK take the
  // same path.
  EXPECT_EQ(line->tfChat->cmdDoneAction, line->left);
  EXPECT_EQ(line->center, nullptr);
  // With touch on, the line moves from near the bottom to the top of the canvas, at 12 or, on the
  // higher canvas, at 20.
  GameCanvas::isTouch = true;
  line->initChatTextField();
  EXPECT_EQ(line->y, 12);
  setCanvas(320, 261);
  line->initChatTextField();
  EXPECT_EQ(line->y, 20);
}

TEST_F(ChatTextFieldTest, OkSendsOncePerSecondAndNeverAnEmptyText) {
  line->startChat(&owner, "Kim");
  ASSERT_TRUE(line->isShow);
  typeText("hi");
  EXPECT_EQ(line->right->caption, mResources::DELETE);
  line->left->performAction();
  ASSERT_EQ(owner.sent.size(), 1u);
  EXPECT_EQ(owner.sent[0], (std::pair<std::string, std::string>{"hi", "Kim"}));
  EXPECT_EQ(line->tfChat->getText(), "");
  // The right button follows the field: DELETE while there is text, CLOSE once sending has emptied
  // it.
  EXPECT_EQ(line->right->caption, mResources::CLOSE);
  EXPECT_TRUE(line->isShow) << "on a PC the line stays for the next one";

  clock_.advance(500);
  typeText("again");
  line->left->performAction();
  EXPECT_EQ(owner.sent.size(), 1u) << "half a second later the press is ignored";
  // The ignored press keeps the text, so the player can send it once the second is over.
  EXPECT_EQ(line->tfChat->getText(), "again");

  // An empty OK takes the time stamp and, on a touch screen, hides the line.
  clock_.advance(1000);
  GameCanvas::isTouch = true;
  line->tfChat->setText("");
  line->left->performAction();
  EXPECT_EQ(owner.sent.size(), 1u);
  EXPECT_EQ(line->lastChatTime, mSystem::currentTimeMillis());
  EXPECT_FALSE(line->isShow);

  // Without an owner OK does nothing.
  ChatTextField lone;
  lone.startChat(nullptr, "");
  lone.tfChat->setText("text");
  lone.left->performAction();
  EXPECT_EQ(lone.tfChat->getText(), "text");
}

TEST_F(ChatTextFieldTest, ClearKeyDeletesThenClosesAndCancels) {
  line->startChat(&owner, "");
  typeText("ab");
  // The key slot is set directly, and update() is what reads it and clears it again.
  GameCanvas::keyPressed[CanvasKey::CLEAR] = true;
  line->update();
  EXPECT_EQ(line->tfChat->getText(), "a");
  EXPECT_TRUE(line->isShow);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::CLEAR]);
  // A key that makes no character leaves the text alone but brings the button's caption up to
  // date.
  line->keyPressed(-1);
  EXPECT_EQ(line->right->caption, mResources::DELETE);
  GameCanvas::keyPressed[CanvasKey::CLEAR] = true;
  line->update();
  line->keyPressed(-1);
  EXPECT_EQ(line->right->caption, mResources::CLOSE);
  EXPECT_TRUE(line->isShow);
  // Deleting the last letter only empties the line. It takes one more press on the empty line to
  // close it and call onCancelChat().
  EXPECT_EQ(owner.cancels, 0);
  GameCanvas::keyPressed[CanvasKey::CLEAR] = true;
  line->update();
  EXPECT_FALSE(line->isShow);
  EXPECT_EQ(owner.cancels, 1);

  // Enter sends a text and clears the fire slot too.
  line->startChat(&owner, "");
  typeText("go");
  // Both slots are set for one press and both must be cleared, or the one left over could be taken
  // as a second press.
  GameCanvas::keyPressed[CanvasKey::SELECT] = GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
  line->update();
  EXPECT_EQ(owner.sent.back().first, "go");
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::SELECT]);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::DESK_FIRE]);
}

TEST_F(ChatTextFieldTest, OpeningWhileADialogShowsLaysOutButStaysHidden) {
  line->startChat(&owner, "");
  typeText("left over");
  // Hidden by hand so that the old text stays in the field; the next opening has to clear it.
  line->isShow = false;
  GameCanvas::currentDialog = std::make_shared<MsgDlg>();
  line->startChat(&owner, "Lan");
  EXPECT_FALSE(line->isShow);
  EXPECT_EQ(line->tfChat->getText(), "");
  EXPECT_EQ(line->to, "Lan");
  EXPECT_EQ(line->parentScreen, &owner);
  GameCanvas::currentDialog.reset();

  // Typed on the world: a key that makes no character leaves it hidden.
  line->startChat(-1, &owner, "");
  EXPECT_FALSE(line->isShow);
  // The key that opens the line is also typed into it, so the first letter is not lost.
  line->startChat('h', &owner, "");
  EXPECT_TRUE(line->isShow);
  EXPECT_EQ(line->tfChat->getText(), "h");
}

TEST_F(ChatTextFieldTest, ATapOutsideTheBoxClosesWithoutTellingTheOwner) {
  line->startChat(&owner, "");
  typeText("x");
  // The box includes x + w, so this tap is still inside and the one a pixel further right is the
  // first outside.
  tap(line->x + line->w, line->y + 5);
  line->update();
  EXPECT_TRUE(line->isShow) << "the right edge is inside";
  tap(line->x + line->w + 1, line->y + 5);
  line->update();
  EXPECT_FALSE(line->isShow);
  EXPECT_EQ(line->tfChat->getText(), "");
  // Closing with the clear key calls onCancelChat(), but a tap outside does not.
  EXPECT_EQ(owner.cancels, 0);
  // The release is used up, so nothing under the line reacts to the same tap.
  EXPECT_FALSE(GameCanvas::isPointerJustRelease);
}

// While the line shows, its field has the keyboard focus; every way of
// hiding it gives the focus up, so Tab switches tabs again.
TEST_F(ChatTextFieldTest, HidingTheLineGivesUpTheFocus) {
  // A name for the trace and the steps that hide the line. The steps run later, inside the loop,
  // after the line has been opened again.
  struct Case {
    const char* how;
    std::function<void()> hide;
  };
  const Case cases[] = {
      {"close", [&] { line->close(); }},
      {"clear key on an empty line",
       [&] {
         GameCanvas::keyPressed[CanvasKey::CLEAR] = true;
         line->update();
       }},
      {"tap outside",
       [&] {
         tap(line->x + line->w + 1, line->y + 5);
         line->update();
       }},
      {"OK on a touch screen",
       [&] {
         GameCanvas::isTouch = true;
         typeText("hi");
         // Runs the OK action directly, without its button. On a touch screen sending also hides
         // the line.
         line->perform(8000, {});
         GameCanvas::isTouch = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Two seconds between rounds keep the limit of one OK per second from swallowing the press in
    // the last case.
    clock_.advance(2000);
    line->startChat(&owner, "");
    ASSERT_TRUE(line->isShow);
    EXPECT_EQ(TField::currentTField, line->tfChat.get());
    c.hide();
    EXPECT_FALSE(line->isShow);
    EXPECT_EQ(TField::currentTField, nullptr);
  }
}

}  // namespace
