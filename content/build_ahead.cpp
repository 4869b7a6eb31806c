#include "content/build_ahead.h"

#include <functional>
#include <utility>
#include <vector>

#include "content/fighter_animations.h"
#include "content/hero_part_meshes.h"
#include "content/prop_meshes.h"
#include "model/super_attack_type.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

using Client::CharacterPartConfig;

// One frame's piece each, of about the same size.
const std::vector<std::function<void()>>& Pieces() {
  static const std::vector<std::function<void()>> pieces = [] {
    std::vector<std::function<void()>> list;
    list.emplace_back([] { FighterAnimatorController(); });
    list.emplace_back([] {
      ShieldMesh();
      LaserMesh();
    });
    list.emplace_back([] {
      RockMeshes();
      BurstMesh();
    });
    for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets)
      list.emplace_back([type = set.type] {
        for (int part = 0; part < CharacterPartConfig::kPartTypeCount; ++part)
          HeroPartPieces(type, static_cast<CharacterPartConfig::PartType>(part));
      });
    return list;
  }();
  return pieces;
}

}  // namespace

bool BuildAhead::done() const { return _next >= Pieces().size(); }

void BuildAhead::Update() {
  if (done() || !platform::FramesDrawn()) {
    RestUpdate(true);
    return;
  }
  // The first frame shows the title as soon as it can; the pieces start with the next.
  if (!std::exchange(_shown, true)) return;
  Pieces()[_next++]();
}

}  // namespace content
