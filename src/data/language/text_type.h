#pragma once
// The numbered texts of the message table: dialog titles, dialog buttons and dialog messages. The texts
// themselves are rows of the language tables, keyed by the holders the message table gives each number.
// The numbers are fixed: content and screens name them.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace data {

enum class TextType : int {
    Null = 0,
    // Buttons.
    CheckOK = 1,
    CheckCancel = 2,
    CheckOKRestart = 3,
    CheckCancelContinue = 4,
    // Titles.
    CheckTitle_SmallTips = 40,
    CheckTitle_Warning = 41,
    CheckTitle_Thanks = 42,
    CheckTitle_SeeAd = 43,
    CheckTitle_AboutUs = 44,
    CheckTitle_QuitGame = 45,
    CheckTitle_BackHome = 46,
    // Messages.
    CheckMsg_AdUnReady = 60,
    CheckMsg_GotStartRestart = 61,
    CheckMsg_UnlockBeforeFinishLevelIndexBSFinding = 62,
    CheckMsg_UnlockBeforeFinishLevelName = 63,
    CheckMsg_UnlockBeforeFinishLevelIndexFinding = 64,
    CheckMsg_UnlockUseKeyThree = 65,
    CheckMsg_KeyInsufficient = 66,
    CheckMsg_UnuseHammer = 67,
    CheckMsg_HammerChanceRemain = 68,
    CheckMsg_AdHammerStart = 69,
    CheckMsg_AdHammerContinue = 70,
    CheckMsg_ThanksForAllHammer = 71,
    CheckMsg_AdHammerContinueItem = 72,
    CheckMsg_TurntableLossChance = 73,
    CheckMsg_AdFreeTurntable = 74,
    CheckMsg_AdGetFlashLightThreeStart = 75,
    CheckMsg_AdGetFreeHeightLight = 76,
    CheckMsg_AdAddTime = 77,
    CheckMsg_ServiceEmail = 78,
    CheckMsg_QuitGame = 79,
    CheckMsg_BackHome = 80,
    CheckMsg_NoEnoughHammer = 81,
    CheckMsg_NoEnoughRotate = 82,
};

/// Every value with its name as content spells it, in number order. Null stands for "no text" and has
/// no row in the message table.
inline constexpr std::array<std::pair<TextType, const char*>, 35> kTextTypes = {{
    {TextType::Null, "Null"},
    {TextType::CheckOK, "CheckOK"},
    {TextType::CheckCancel, "CheckCancel"},
    {TextType::CheckOKRestart, "CheckOKRestart"},
    {TextType::CheckCancelContinue, "CheckCancelContinue"},
    {TextType::CheckTitle_SmallTips, "CheckTitle_SmallTips"},
    {TextType::CheckTitle_Warning, "CheckTitle_Warning"},
    {TextType::CheckTitle_Thanks, "CheckTitle_Thanks"},
    {TextType::CheckTitle_SeeAd, "CheckTitle_SeeAd"},
    {TextType::CheckTitle_AboutUs, "CheckTitle_AboutUs"},
    {TextType::CheckTitle_QuitGame, "CheckTitle_QuitGame"},
    {TextType::CheckTitle_BackHome, "CheckTitle_BackHome"},
    {TextType::CheckMsg_AdUnReady, "CheckMsg_AdUnReady"},
    {TextType::CheckMsg_GotStartRestart, "CheckMsg_GotStartRestart"},
    {TextType::CheckMsg_UnlockBeforeFinishLevelIndexBSFinding, "CheckMsg_UnlockBeforeFinishLevelIndexBSFinding"},
    {TextType::CheckMsg_UnlockBeforeFinishLevelName, "CheckMsg_UnlockBeforeFinishLevelName"},
    {TextType::CheckMsg_UnlockBeforeFinishLevelIndexFinding, "CheckMsg_UnlockBeforeFinishLevelIndexFinding"},
    {TextType::CheckMsg_UnlockUseKeyThree, "CheckMsg_UnlockUseKeyThree"},
    {TextType::CheckMsg_KeyInsufficient, "CheckMsg_KeyInsufficient"},
    {TextType::CheckMsg_UnuseHammer, "CheckMsg_UnuseHammer"},
    {TextType::CheckMsg_HammerChanceRemain, "CheckMsg_HammerChanceRemain"},
    {TextType::CheckMsg_AdHammerStart, "CheckMsg_AdHammerStart"},
    {TextType::CheckMsg_AdHammerContinue, "CheckMsg_AdHammerContinue"},
    {TextType::CheckMsg_ThanksForAllHammer, "CheckMsg_ThanksForAllHammer"},
    {TextType::CheckMsg_AdHammerContinueItem, "CheckMsg_AdHammerContinueItem"},
    {TextType::CheckMsg_TurntableLossChance, "CheckMsg_TurntableLossChance"},
    {TextType::CheckMsg_AdFreeTurntable, "CheckMsg_AdFreeTurntable"},
    {TextType::CheckMsg_AdGetFlashLightThreeStart, "CheckMsg_AdGetFlashLightThreeStart"},
    {TextType::CheckMsg_AdGetFreeHeightLight, "CheckMsg_AdGetFreeHeightLight"},
    {TextType::CheckMsg_AdAddTime, "CheckMsg_AdAddTime"},
    {TextType::CheckMsg_ServiceEmail, "CheckMsg_ServiceEmail"},
    {TextType::CheckMsg_QuitGame, "CheckMsg_QuitGame"},
    {TextType::CheckMsg_BackHome, "CheckMsg_BackHome"},
    {TextType::CheckMsg_NoEnoughHammer, "CheckMsg_NoEnoughHammer"},
    {TextType::CheckMsg_NoEnoughRotate, "CheckMsg_NoEnoughRotate"},
}};

/// The value's name ("CheckOK"), or "" for a number that is not a TextType.
std::string_view TextTypeName(TextType type);
/// The value named so, or nothing.
std::optional<TextType> ParseTextType(std::string_view name);

}  // namespace data

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<data::TextType> {
    static constexpr const auto& values = data::kTextTypes;
};
}  // namespace engine
