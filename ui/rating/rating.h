#pragma once
// The leaderboard after a won level: the player's row between rival rows (rank, flag and
// nickname each), animated climbing `score` places. The rivals slide down past the player
// one place at a time, quick in the middle of the climb and slower at both ends, while the
// player's rank counts down. Then the rank is stored as "PlayerTop", the continue button
// shows, and its press hides the screen and raises onComplete.
//
// Rows stand 75 units apart: rows 0-3 below the player (-300 .. -75), rows 4-7 above
// (75 .. 300), the player's row at 0 between them.
//
// The rank never goes below 1: a climb stops at the top, and rival rows that would rank
// above 1 are hidden. A screen without flags, nicknames or rows logs one error, still credits
// the climb to the stored rank, and goes straight to its continue button; without a button it
// closes at once, so the game never sticks here.
//
// Hook for the game flow: onComplete is raised once, right after the screen hid itself.
#include <string>
#include <vector>

#include "framework/event.h"
#include "model/stored_keys.h"
#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_layout.h"
#include "ui/rating/rating_cell.h"

namespace Client {

class Rating : public platform::Component {
 public:
  static constexpr const char* kPlayerTopKey = StoredKeys::kPlayerTop;
  static constexpr int kFirstRank = 9777;  // the rank of a player who never won
  // A stored rank is read as at most this, so the rows shown below the player stay countable.
  static constexpr int kLastRank = 1000000000;
  static constexpr float kRowStep = 75.0f;
  static constexpr float kTopRowY = 300.0f;

  platform::Ref<RatingCell> playerCell;
  std::vector<platform::Ref<RatingCell>> cells;  // index 0 lowest on screen
  std::vector<const platform::Sprite*> flags;
  platform::Ref<platform::SceneObject> button;
  // One nickname a line; blank lines are skipped, so no rival goes without a name.
  std::string nicknamesResource = "Nicknames";
  float moveSpeed = 0.05f;  // seconds one row shift takes; changes during the climb
  std::string stepSound;    // heard for every row the player climbs past

  int playerTop = 0;
  int score = 0;
  int finalTop = 0;  // where the running climb ends; 0 before one started
  bool next = false;
  std::vector<std::string> nickNames;
  std::vector<platform::Ref<platform::ui::RectLayout>> cellPlacements;  // index-aligned with cells

  Vantel::Event<> onComplete;

  // Shows the screen if it is hidden and starts the climb of `score` places.
  void StartMove(int score);
  // Stores the rank this climb ends at, once StartMove has read the rank it starts from: the
  // win stores it ahead with the rest of what it earns. Nothing before a climb started.
  void StoreFinalRank();
  // Bound to the continue button.
  void RatingFinished() { next = true; }
  bool Next() const { return next; }

  // The rows' content: rank, nicknames, placements.
  void Data();
  // Fills the rows around the player's rank.
  void SetCells();
  // Recycles the row that left at the bottom as the new top row.
  void SwapCells();

  platform::Routine RatingMove();
  platform::Routine Scale(float start, float end);

 private:
  // A row's slide of one place. The slides are stepped in place by the climb, once per
  // frame, so a climb starts no routines of its own and allocates nothing.
  struct RowMove {
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    float time = 0.0f;
    bool running = false;
  };

  platform::Routine Main();
  bool CanClimb() const;
  // The number of places this climb really goes: never past rank 1.
  int ClimbSteps() const;
  void ShowRival(RatingCell& cell, int rank);
  void StartRowMoves();
  void StepRowMoves();
  void FinishRowMoves();
  void ChangeSpeed(int step, int steps);
  void StoreRank();
  void Close();

  std::vector<RowMove> _moves;
};

}  // namespace Client
