/*
 * Checks what two senders publish: one turns an object's life cycle into SceneObject messages, the
 * other turns pointer and drag events into PointerDown, PointerUp and PointerClick. The pointer
 * handlers are called directly with events made by hand, so the order of the calls alone decides
 * the outcome. With hasDragEvent set, a drag leaves a mark on the sender; the next click that gets
 * through to it is swallowed and removes the mark.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "framework/scene_fixture.h"
#include "framework/senders/pointer_event_sender.h"
#include "framework/senders/scene_object_state_event_sender.h"

namespace framework {
namespace {

using Senders = testing::SceneFixture;

TEST_F(Senders, StateSenderPublishesEnableBeforeInitAndDisableBeforeDestroy) {
    engine::Object& lamp = world().CreateChild("lamp");
    lamp.Add<SceneObjectStateEventSender>();  // brings its Initiator
    ASSERT_NE(lamp.Get<Initiator>(), nullptr);
    EXPECT_EQ(TakeTypes(), "SceneObjectEnable");
    Frame();
    // The message is inspected before TakeTypes, which empties the list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].senderName, "lamp");
    EXPECT_TRUE(messages[0].sender == AnyObject(lamp));
    EXPECT_EQ(TakeTypes(), "SceneObjectInit");
    // No frame is stepped from here on, so these messages are sent from within SetActive and
    // Destroy themselves.
    lamp.SetActive(false);
    lamp.SetActive(true);
    EXPECT_EQ(TakeTypes(), "SceneObjectDisable SceneObjectEnable");
    lamp.Destroy();
    EXPECT_EQ(TakeTypes(), "SceneObjectDisable SceneObjectDestroy");
}

// Pointer events given straight to the sender: d down, u up, c click, g drag, E a drag that ends over the
// object, e one that ends off it. Published messages come out as D, U, C.
TEST_F(Senders, PointerSenderSwallowsTheClickThatEndsADragAndObeysItsButton) {
    struct Case {
        const char* what;
        bool hasDragEvent;
        bool button;  // a button on the object, interactable
        const char* events;
        const char* published;
    };
    // In the second case d and u publish D and U, g sets the mark, and E counts as a click over
    // the object that only clears the mark, so the following duc gives DUC. In the fourth, e is no
    // click at all, and the mark stays until the c of the next tap uses it up.
    const Case cases[] = {
        {"a plain tap", false, false, "duc", "DUC"},
        {"down and up go out during a drag; the lift that ends it is swallowed, the next tap is not", true, false,
         "dgguE duc", "DU DUC"},
        {"with drags not tracked, the lift that ends a drag over the object is its click", false, false, "dguE", "DUC"},
        {"a drag that ends off the object leaves the mark: the next tap is swallowed, the one after is not", true,
         false, "dgue duc duc", "DU DU DUC"},
        {"an interactable button lets everything through", false, true, "duc", "DUC"},
    };
    for (const Case& c : cases) {
        engine::Object& o = world().CreateChild("item");
        // The object stands at (3, 4) and the pointer at (3.5, 4.5), so the position check below
        // proves that a message carries the pointer's place, with z as 0.
        o.SetLocalPosition({3, 4});
        if (c.button) o.Add<engine::ui::Button>();
        auto& sender = o.Add<PointerEventSender>();
        sender.hasDragEvent = c.hasDragEvent;
        engine::Object& elsewhere = world().CreateChild("elsewhere");
        std::string out;
        for (const char* p = c.events; *p; ++p) {
            engine::input::PointerEvent e;
            e.worldPosition = {3.5f, 4.5f};
            e.hit = &o;
            // The list grows through the whole case; this marks where the messages of the current
            // event begin.
            std::size_t before = messages.size();
            switch (*p) {
                case 'd':
                    sender.OnPointerDown(e);
                    break;
                case 'u':
                    sender.OnPointerUp(e);
                    break;
                case 'c':
                    sender.OnPointerClick(e);
                    break;
                case 'g':
                    sender.OnDrag(e);
                    break;
                case 'E':
                    sender.OnEndDrag(e);
                    break;
                case 'e':
                    e.hit = &elsewhere;
                    sender.OnEndDrag(e);
                    break;
                case ' ':
                    out += ' ';
                    break;
            }
            for (std::size_t i = before; i < messages.size(); ++i) {
                const EventMessage& m = messages[i];
                EXPECT_EQ(m.senderName, "item") << c.what;
                EXPECT_TRUE(m.sender == AnyObject(o)) << c.what;
                EXPECT_EQ(m.passingPosition, glm::vec3(3.5f, 4.5f, 0)) << c.what;
                // Whatever is neither down nor up is written as C, so an unexpected extra message
                // would spoil the string.
                out += m.type == EventType::PointerDown ? 'D' : m.type == EventType::PointerUp ? 'U' : 'C';
            }
        }
        EXPECT_EQ(out, c.published) << c.what;
        messages.clear();
        o.Destroy();
        elsewhere.Destroy();
    }
}

TEST_F(Senders, ASwitchedOffButtonSilencesThePointerAndLeavesTheDragMark) {
    engine::Object& o = world().CreateChild("lever");
    auto& button = o.Add<engine::ui::Button>();
    auto& sender = o.Add<PointerEventSender>();
    sender.hasDragEvent = true;
    engine::input::PointerEvent e;
    e.hit = &o;
    // The drag comes while the button is still interactable, so the mark is set before the
    // handlers fall silent.
    sender.OnDrag(e);
    button.SetInteractable(false);
    sender.OnPointerDown(e);
    sender.OnPointerUp(e);
    sender.OnPointerClick(e);
    EXPECT_EQ(TakeTypes(), "");
    EXPECT_TRUE(sender.isDragging);  // the click never reached the test
    button.SetInteractable(true);
    sender.OnPointerClick(e);  // swallowed: it ends the drag
    sender.OnPointerClick(e);
    // Two clicks went in and one message comes out.
    EXPECT_EQ(TakeTypes(), "PointerClick");
}

}  // namespace
}  // namespace framework
