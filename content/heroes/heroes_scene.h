#pragma once
// A look at the fighters' parts: the nine hero sets, each worn whole, standing in three rows
// in their fighting idle, while the hit effects go off among them.
namespace platform {
class Scene;
}

namespace content {

inline constexpr const char* kHeroesScene = "Heroes";

void BuildHeroesScene(platform::Scene& scene);

// The page's icon: one hero from the chest up (scripts/web-icons takes its picture).
inline constexpr const char* kIconScene = "Icon";
void BuildIconScene(platform::Scene& scene);

}  // namespace content
