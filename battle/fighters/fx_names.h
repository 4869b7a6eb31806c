#pragma once
// The names of the scene's effects: children of the effects service object carry them, and
// fighters and super attacks play them by name.
namespace Client::Fx {

inline constexpr const char* kBlueHit = "Hit3DBlue";         // ordinary strikes, at the struck fighter
inline constexpr const char* kYellowHit = "Hit3DYellow";     // super attack blows
inline constexpr const char* kRedHitText = "HitRedText";     // a red hit with a text burst
inline constexpr const char* kHitSparks = "HitSparks";

}  // namespace Client::Fx
