#pragma once
#include <array>

namespace hopland {

// The types that code creates, changes an object into or looks for by name
// at play time, named once so that a test can hold every one of them to the
// registry: a misspelt name here is found by the suite, not by a player who
// never sees a fade or a spark. (The enemy tables name their own forms; the
// same test goes through them.)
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
inline constexpr const char* kMenuButton = "MenuButton";
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kContinueButton = "ContinueButton";
inline constexpr const char* kBrokenBlock = "BrokenBlock";
inline constexpr const char* kBrokenBlock2 = "BrokenBlock2";
inline constexpr const char* kPowerupShoot = "PowerupShoot";
inline constexpr const char* kStar = "Star";
inline constexpr const char* kLevelControl = "LevelControl";
inline constexpr const char* kSaveNotice = "SaveNotice";

// What an object changes into.
inline constexpr const char* kCandyExplosion = "CandyExplosion";
inline constexpr const char* kExplosion = "Explosion";
inline constexpr const char* kPlantIdle = "PlantIdle";
inline constexpr const char* kPlantAttack = "PlantAttack";
inline constexpr const char* kPlantHide = "PlantHide";
inline constexpr const char* kPlantAppear = "PlantAppear";
inline constexpr const char* kMoleAppear = "MoleAppear";
inline constexpr const char* kMoleIdle = "MoleIdle";
inline constexpr const char* kMoleAttack = "MoleAttack";
inline constexpr const char* kMoleDig = "MoleDig";

// What code looks for among the room's objects by its type.
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kCoinBlock = "CoinBlock";
inline constexpr const char* kStarBrick = "StarBrick";
inline constexpr const char* kLaser = "Laser";
inline constexpr const char* kLaserCrash = "LaserCrash";
inline constexpr const char* kDummy = "Dummy";
inline constexpr const char* kEnemyDeath = "EnemyDeath";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kLevelMusic = "LevelMusic";
inline constexpr const char* kGoal = "Goal";
inline constexpr const char* kExtraLife = "ExtraLife";
inline constexpr const char* kPowerUpBrick = "PowerUpBrick";
inline constexpr const char* kPiranha = "Piranha";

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
    kMenuButton,
    kRestartButton,
    kContinueButton,
    kBrokenBlock,
    kBrokenBlock2,
    kPowerupShoot,
    kStar,
    kLevelControl,
    kSaveNotice,
    kCandyExplosion,
    kExplosion,
    kPlantIdle,
    kPlantAttack,
    kPlantHide,
    kPlantAppear,
    kMoleAppear,
    kMoleIdle,
    kMoleAttack,
    kMoleDig,
    kCoin,
    kCoinBlock,
    kStarBrick,
    kLaser,
    kLaserCrash,
    kDummy,
    kEnemyDeath,
    kPlayer,
    kLevelMusic,
    kGoal,
    kExtraLife,
    kPowerUpBrick,
    kPiranha,
};
}  // namespace created_type

}  // namespace hopland
