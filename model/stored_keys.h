#pragma once
// Every key the game keeps in stored settings, and who owns it (reads it and writes it).
// Keys of the elements and of the slot tabs come from their configuration: each element's
// saveKey (assets/player_model.json, "pm.part.*") and each tab's saveKey (assets/tabs.json,
// "tab.*").
namespace Client::StoredKeys {

inline constexpr const char* kMoney = "money";                                // InitService: the wallet
inline constexpr const char* kLevel = "level";                                // LevelLoopSystem: the level counter
inline constexpr const char* kElementsExperience = "pm._openElementsExperience";  // PlayerModel
inline constexpr const char* kDressedParts = "pm.dressed-parts";              // DressedParts: the worn elements
inline constexpr const char* kEnemyAttackSpeed = "ememy-model.attack-speed";  // EnemyModel
inline constexpr const char* kPlayerTop = "PlayerTop";                        // Rating: the leaderboard rank
inline constexpr const char* kMuted = "audio.muted";                          // the sound toggle (content/sounds)
inline constexpr const char* kScreenShake = "camera.screen-shake";            // 0: no camera shake (battle/presentation)
inline constexpr const char* kHapticsOff = "haptics.off";                     // the vibration switch (content/sounds)
inline constexpr const char* kMusicVolume = "audio.music-volume";             // percent, 100 when absent (SoundSettings)
inline constexpr const char* kEffectsVolume = "audio.effects-volume";         // percent, 100 when absent (SoundSettings)

enum class StoredKind { Int, Record };

struct StoredKey {
  const char* key;
  StoredKind kind;
  const char* owner;
};

// The fixed keys; a new one belongs here first.
inline constexpr StoredKey kFixed[] = {
    {kMoney, StoredKind::Int, "InitService"},
    {kLevel, StoredKind::Int, "LevelLoopSystem"},
    {kElementsExperience, StoredKind::Int, "PlayerModel"},
    {kDressedParts, StoredKind::Record, "DressedParts"},
    {kEnemyAttackSpeed, StoredKind::Record, "EnemyModel"},
    {kPlayerTop, StoredKind::Int, "Rating"},
    {kMuted, StoredKind::Int, "InstallSounds"},
    {kScreenShake, StoredKind::Int, "ScreenShake"},
    {kHapticsOff, StoredKind::Int, "InstallSounds"},
    {kMusicVolume, StoredKind::Int, "SoundSettings"},
    {kEffectsVolume, StoredKind::Int, "SoundSettings"},
};

// The device's own settings, which a reset of the player's progress keeps.
inline constexpr const char* kDeviceSettings[] = {kMuted, kHapticsOff, kMusicVolume, kEffectsVolume, kScreenShake};

}  // namespace Client::StoredKeys
