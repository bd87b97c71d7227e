/*
 * Turns event and level kinds into readable text and builds the log line of a message. Both NameOf
 * overloads pick a literal by switch and fall back to the decimal number, so a value that came
 * from a cast still prints something. ToString uses the EventType overload and appends the
 * sender's name. Nothing here keeps state, so calls may come in any order.
 */
#include "framework/messages/event_message.h"

#include <fmt/format.h>

namespace framework {

// These strings repeat the EnumNames table for EventType in the header, so a new enumerator needs
// an entry in both to read the same in logs and content.
std::string NameOf(EventType type) {
    switch (type) {
        case EventType::AssetsLoaded:
            return "AssetsLoaded";
        case EventType::AssetsReleased:
            return "AssetsReleased";
        case EventType::StartEnterScene:
            return "StartEnterScene";
        case EventType::SceneLoaded:
            return "SceneLoaded";
        case EventType::SceneInstantiated:
            return "SceneInstantiated";
        case EventType::TimerFinish:
            return "TimerFinish";
        case EventType::NodeControllerFinish:
            return "NodeControllerFinish";
        case EventType::SceneReleased:
            return "SceneReleased";
        case EventType::PointerClick:
            return "PointerClick";
        case EventType::PointerDown:
            return "PointerDown";
        case EventType::PointerUp:
            return "PointerUp";
        case EventType::SceneObjectInit:
            return "SceneObjectInit";
        case EventType::SceneObjectEnable:
            return "SceneObjectEnable";
        case EventType::SceneObjectDisable:
            return "SceneObjectDisable";
        case EventType::SceneObjectDestroy:
            return "SceneObjectDestroy";
        case EventType::GetItem:
            return "GetItem";
        case EventType::FGStart:
            return "FGStart";
        case EventType::FGEnd:
            return "FGEnd";
        case EventType::FGTargetFind:
            return "FGTargetFind";
        case EventType::FGComplete:
            return "FGComplete";
        case EventType::TargetFindingGameStart:
            return "TargetFindingGameStart";
        case EventType::TargetFindingGameItemFind:
            return "TargetFindingGameItemFind";
        case EventType::TargetFindingGameGroupFind:
            return "TargetFindingGameGroupFind";
        case EventType::TargetFindingGameTimeUp:
            return "TargetFindingGameTimeUp";
    }
    // Reached by values without a case: 50 gives "GetItem", but 51 gives "51".
    return std::to_string(static_cast<int>(type));
}

// Renaming one of these strings also changes the save keys built from it.
std::string NameOf(FindingType type) {
    switch (type) {
        case FindingType::NormalItem:
            return "NormalItem";
        case FindingType::BigNormalItem:
            return "BigNormalItem";
        case FindingType::PuzzleItem:
            return "PuzzleItem";
        case FindingType::ItemDiff:
            return "ItemDiff";
    }
    return std::to_string(static_cast<int>(type));
}

// Reads only type and senderName; a default message prints as AssetsLoaded with an empty name.
std::string EventMessage::ToString() const {
    return fmt::format("<color=blue>{}</color> - {}", NameOf(type), senderName);
}

}  // namespace framework
