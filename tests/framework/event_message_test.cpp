/*
 * Checks the text form of an event message and how its sender is compared.
 */
#include "framework/messages/event_message.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(EventMessage, TextFormNamesTheTypeAndSender) {
    EventMessage m;
    m.type = EventType::PointerClick;
    m.senderName = "btnOK";
    EXPECT_EQ(m.ToString(), "<color=blue>PointerClick</color> - btnOK");
    // With no name the separator stays, so the text still ends in " - ".
    m.senderName.clear();
    EXPECT_EQ(m.ToString(), "<color=blue>PointerClick</color> - ");
}

TEST(EventMessage, SendersCompareByReference) {
    engine::Object a("a"), b("b");
    EventMessage m;
    m.sender = a;
    EXPECT_TRUE(m.sender == AnyObject(a));
    EXPECT_FALSE(m.sender == AnyObject(b));
    EXPECT_TRUE(EventMessage{}.sender.empty());
}

}  // namespace
}  // namespace framework
