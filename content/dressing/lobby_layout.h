#pragma once
// Where the lobby's pieces stand, in canvas units of the safe area.
//
// Portrait, top down: the top bar (sound, wallet, hero guide), a row with the hero's health,
// the level and the hero's damage, the hero over the drop zone, the dressing panel, the fight
// button. A taller screen gives the hero more room.
// Landscape: the dressing panel down the right edge with the top bar above it; in the column
// to its left, the level, the health and damage row, the hero and the fight button.
#include "platform/ui/rect_layout.h"

namespace content::LobbyLayout {

inline constexpr float kMargin = 24.0f;
inline constexpr float kGap = 16.0f;
inline constexpr float kTopBarHeight = 132.0f;
inline constexpr glm::vec2 kTopButton{250.0f, 132.0f};
inline constexpr glm::vec2 kWallet{400.0f, 120.0f};
inline constexpr glm::vec2 kStat{300.0f, 100.0f};
inline constexpr glm::vec2 kLevel{420.0f, 100.0f};
inline constexpr glm::vec2 kFight{680.0f, 190.0f};

// The dressing panel: tab buttons over three rows of four cards.
inline constexpr glm::vec2 kCard{236.0f, 220.0f};
inline constexpr float kCardGap = 12.0f;
inline constexpr float kPadding = 16.0f;
inline constexpr float kGridWidth = 4 * kCard.x + 3 * kCardGap;
inline constexpr float kGridHeight = 3 * kCard.y + 2 * kCardGap;
inline constexpr glm::vec2 kTabButton{kCard.x, 132.0f};
inline constexpr float kPanelWidth = kGridWidth + 2 * kPadding;
inline constexpr float kPanelHeight = kPadding + kTabButton.y + 12.0f + kGridHeight + kPadding;

// Portrait: rows under the top bar and over the fight button.
inline constexpr float kStatsTop = kMargin + kTopBarHeight + kGap;
inline constexpr float kHeroTop = kStatsTop + kStat.y + kGap;
inline constexpr float kPanelBottom = kMargin + kFight.y + kGap;
inline constexpr float kHeroBottom = kPanelBottom + kPanelHeight + 12.0f;

// Landscape: the panel's column against the right edge, the hero's column left of it; the
// hero column's middle is this far from the screen's middle, whatever the width.
inline constexpr float kPanelColumn = kPanelWidth + 2 * kMargin;
inline constexpr float kPanelColumnMiddle = -kPanelColumn * 0.5f;  // from the right edge
inline constexpr float kHeroColumnMiddle = -(kPanelColumn - kMargin) * 0.5f;
inline constexpr float kWideStatsTop = kMargin + kLevel.y + kGap;
inline constexpr float kWideHeroTop = kWideStatsTop + kStat.y + kGap;
inline constexpr float kWideHeroBottom = kMargin + kFight.y + kGap;

// Anchored at `point` of the area with the pivot there, the anchor moved to the hero column.
inline platform::ui::RectPlacement InHeroColumn(glm::vec2 point, glm::vec2 offset, glm::vec2 size) {
  return {{0.5f, point.y}, {0.5f, point.y}, point, {kHeroColumnMiddle + offset.x, offset.y}, size};
}

// A placement at the panel's bottom middle (offset from there) in portrait, and the same place
// in landscape, where the panel stands in its column at the bottom.
inline platform::ui::RectPlacement OnPanel(glm::vec2 offset, glm::vec2 size) {
  return platform::ui::RectPlacement::At({0.5f, 0.0f}, {offset.x, kPanelBottom + offset.y}, size);
}
inline platform::ui::RectPlacement OnWidePanel(glm::vec2 offset, glm::vec2 size) {
  return {{1, 0}, {1, 0}, {0.5f, 0.0f}, {kPanelColumnMiddle + offset.x, kMargin + offset.y}, size};
}

}  // namespace content::LobbyLayout
