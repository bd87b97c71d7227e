#pragma once
// The one message record that the game's parts exchange on the runtime's broker. Publishing copies it;
// fields a publisher does not fill keep their zero value.
#include <cstdint>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/entities/entity.h"
#include "framework/messages/any_object.h"

namespace framework {

enum class EventType : std::int32_t {
    AssetsLoaded = 0,
    AssetsReleased = 1,
    StartEnterScene = 2,
    SceneLoaded = 3,
    SceneInstantiated = 4,
    TimerFinish = 5,
    NodeControllerFinish = 6,
    SceneReleased = 7,
    PointerClick = 8,
    PointerDown = 9,
    PointerUp = 10,
    SceneObjectInit = 11,
    SceneObjectEnable = 12,
    SceneObjectDisable = 13,
    SceneObjectDestroy = 14,
    GetItem = 50,
    FGStart = 100,
    FGEnd = 101,
    FGTargetFind = 102,
    FGComplete = 103,
    TargetFindingGameStart = 150,
    TargetFindingGameItemFind = 151,
    TargetFindingGameGroupFind = 152,
    TargetFindingGameTimeUp = 153,
};

/// The level kind carried by the level messages; its names are also parts of save keys.
enum class FindingType : std::int32_t { NormalItem = 0, BigNormalItem = 1, PuzzleItem = 2, ItemDiff = 3 };

/// The enumerator's name ("PointerClick"), or its number when it has none.
std::string NameOf(EventType type);
std::string NameOf(FindingType type);

struct EventMessage {
    EventType type = EventType::AssetsLoaded;
    FindingType FGType = FindingType::NormalItem;
    std::string senderName;
    engine::ecs::Entity senderEntity{};
    AnyObject sender;
    AnyObject passingObject;
    std::string passingString;
    bool passingBool = false;
    std::int32_t passingInt = 0;
    glm::vec3 passingPosition{0, 0, 0};

    /// "<color=blue>{type}</color> - {senderName}", for log lines.
    std::string ToString() const;
};

}  // namespace framework

namespace engine {
template <class E>
struct EnumNames;
/// Content files name message types as the enum does ("PointerClick").
template <>
struct EnumNames<framework::EventType> {
    using T = framework::EventType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::AssetsLoaded, "AssetsLoaded"},
        {T::AssetsReleased, "AssetsReleased"},
        {T::StartEnterScene, "StartEnterScene"},
        {T::SceneLoaded, "SceneLoaded"},
        {T::SceneInstantiated, "SceneInstantiated"},
        {T::TimerFinish, "TimerFinish"},
        {T::NodeControllerFinish, "NodeControllerFinish"},
        {T::SceneReleased, "SceneReleased"},
        {T::PointerClick, "PointerClick"},
        {T::PointerDown, "PointerDown"},
        {T::PointerUp, "PointerUp"},
        {T::SceneObjectInit, "SceneObjectInit"},
        {T::SceneObjectEnable, "SceneObjectEnable"},
        {T::SceneObjectDisable, "SceneObjectDisable"},
        {T::SceneObjectDestroy, "SceneObjectDestroy"},
        {T::GetItem, "GetItem"},
        {T::FGStart, "FGStart"},
        {T::FGEnd, "FGEnd"},
        {T::FGTargetFind, "FGTargetFind"},
        {T::FGComplete, "FGComplete"},
        {T::TargetFindingGameStart, "TargetFindingGameStart"},
        {T::TargetFindingGameItemFind, "TargetFindingGameItemFind"},
        {T::TargetFindingGameGroupFind, "TargetFindingGameGroupFind"},
        {T::TargetFindingGameTimeUp, "TargetFindingGameTimeUp"}};
};
}  // namespace engine
