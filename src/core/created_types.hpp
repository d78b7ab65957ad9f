#pragma once
#include <array>

namespace hopland {

// The types that code creates by name at play time, named once so that a
// test can hold every one of them to the registry: a misspelt name here is
// found by the suite, not by a player who never sees a fade or a spark.
namespace created_type {
inline constexpr const char* kPowerUp = "PowerUp";
inline constexpr const char* kEmptyBlock = "EmptyBlock";
inline constexpr const char* kCoinPop = "CoinPop";
inline constexpr const char* kFadeIn = "FadeIn";
inline constexpr const char* kConsentDialog = "ConsentDialog";
inline constexpr const char* kModalScreen = "ModalScreen";
inline constexpr const char* kServicesHost = "ServicesHost";
inline constexpr const char* kKeyCapture = "KeyCapture";
inline constexpr const char* kMute = "Mute";
inline constexpr const char* kFrameSkipGovernor = "FrameSkipGovernor";
inline constexpr const char* kLevelComplete = "LevelComplete";
inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kDoubleCoinsButton = "DoubleCoinsButton";
inline constexpr const char* kReviveButton = "ReviveButton";
inline constexpr const char* kHintPanel = "HintPanel";
inline constexpr const char* kHitSpark = "HitSpark";
inline constexpr const char* kRock = "Rock";
inline constexpr const char* kSpike = "Spike";
inline constexpr const char* kTouchControlsSpawner = "TouchControlsSpawner";
inline constexpr const char* kFireball = "Fireball";
inline constexpr const char* kPlayerDeath = "PlayerDeath";
inline constexpr const char* kLevelFailed = "LevelFailed";

inline constexpr std::array kAll = {
    kPowerUp,
    kEmptyBlock,
    kCoinPop,
    kFadeIn,
    kConsentDialog,
    kModalScreen,
    kServicesHost,
    kKeyCapture,
    kMute,
    kFrameSkipGovernor,
    kLevelComplete,
    kPauseMenu,
    kDoubleCoinsButton,
    kReviveButton,
    kHintPanel,
    kHitSpark,
    kRock,
    kSpike,
    kTouchControlsSpawner,
    kFireball,
    kPlayerDeath,
    kLevelFailed,
};
}  // namespace created_type

}  // namespace hopland
