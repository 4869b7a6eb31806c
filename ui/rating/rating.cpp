/*
 * Plays a climb up the leaderboard from one routine: it loads the stored rank and the nicknames,
 * fills the rows, moves them one place at a time, stores the result and waits for the continue
 * press. playerTop is the live rank and counts down on the way, while finalTop holds the end from
 * the start. cells, cellPlacements and _moves share one index per row. Data has to run before
 * CanClimb, SetCells and RatingMove, which use what it loads.
 */
#include "ui/rating/rating.h"

#include <algorithm>

#include "model/nickname_config.h"
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace Client {

namespace {

constexpr int kJumpingRow = 4;        // the rival just above the player jumps over the player's row
// Two row steps carry the rival from 75 to -75, past the player's row at 0.
constexpr float kJump = -2 * Rating::kRowStep;
constexpr float kSlide = -Rating::kRowStep;
constexpr float kFastest = 0.01f;
constexpr float kSlowest = 0.05f;
constexpr float kSpeedStep = 0.005f;
constexpr float kScaleSeconds = 0.3f;

}  // namespace

void Rating::StartMove(int places) {
  score = places;
  if (!isRunning()) sceneObject()->SetOn(true);
  StartRoutine(Main());
}

void Rating::Data() {
  int stored = platform::Settings::ReadInt(kPlayerTopKey, 0);
  playerTop = stored == 0 ? kFirstRank : std::clamp(stored, 1, kLastRank);
  nickNames.clear();
  if (auto text = platform::Resources::LoadText(nicknamesResource)) nickNames = NicknameConfig::ParseLines(*text);
  cellPlacements.clear();
  // An empty cell still gets a null placement, so the indices stay aligned and CanClimb can find
  // the gap.
  for (const auto& cell : cells)
    cellPlacements.emplace_back(cell ? cell->sceneObject()->Get<platform::ui::RectLayout>() : nullptr);
}

bool Rating::CanClimb() const {
  if (flags.empty() || nickNames.empty() || cells.empty() || !playerCell) return false;
  for (size_t i = 0; i < cells.size(); ++i)
    if (!cells[i] || !cellPlacements[i]) return false;
  return true;
}

// With playerTop 5 and score 12 this gives 4, ending at rank 1; a negative score gives 0.
int Rating::ClimbSteps() const { return std::clamp(score, 0, std::max(0, playerTop - 1)); }

void Rating::ShowRival(RatingCell& cell, int rank) {
  int f = platform::Random::Range(0, static_cast<int>(flags.size()));
  int n = platform::Random::Range(0, static_cast<int>(nickNames.size()));
  cell.SetCell(rank, flags[f], nickNames[n]);
  // Nobody ranks above the first place.
  if (cell.sceneObject()->isOn() != (rank >= 1)) cell.sceneObject()->SetOn(rank >= 1);
}

void Rating::SetCells() {
  playerCell->SetNumber(playerTop);
  // The offsets run +4, +3, +2, +1, -1, -2, -3, -4 from the bottom row up; 0 is skipped because it
  // is the player's own rank.
  int k = 4;
  for (const auto& cell : cells) {
    ShowRival(*cell, playerTop + k);
    k = k == 1 ? -1 : k - 1;
  }
}

void Rating::SwapCells() {
  if (!stepSound.empty()) platform::Audio::Get().PlayVaried(stepSound, 0.5f, 0.05f);
  int f = platform::Random::Range(0, static_cast<int>(flags.size()));
  int n = platform::Random::Range(0, static_cast<int>(nickNames.size()));
  // Both vectors turn together: the bottom row becomes the last, and the rival that jumped goes
  // from index 4 to 3, just below the player.
  std::rotate(cells.begin(), cells.begin() + 1, cells.end());
  std::rotate(cellPlacements.begin(), cellPlacements.begin() + 1, cellPlacements.end());
  RatingCell& top = *cells.back();
  // playerTop has already dropped here: after a step from 100 to 99 the new top row ranks 95, next
  // to the 96 below it.
  int rank = playerTop - 4;
  top.SetCell(rank, flags[f], nickNames[n]);
  if (top.sceneObject()->isOn() != (rank >= 1)) top.sceneObject()->SetOn(rank >= 1);
  cellPlacements.back()->anchorOffset = {0.0f, kTopRowY};
}

platform::Routine Rating::Main() {
  Data();
  // Taken before any step, because ClimbSteps depends on the playerTop that the climb lowers.
  finalTop = playerTop - ClimbSteps();
  if (!CanClimb()) {
    platform::Log::Error("Rating.StartMove(NotFoundContent, Flags=" + std::to_string(flags.size()) +
                         ", Nicknames=" + std::to_string(nickNames.size()) + ", Rows=" + std::to_string(cells.size()) +
                         ")");
    playerTop -= ClimbSteps();
    if (playerCell) playerCell->SetNumber(playerTop);
  } else {
    SetCells();
    co_await platform::Wait::Seconds(0.5f);
    co_await Scale(0.9f, 1.1f);
    co_await RatingMove();
    co_await Scale(1.1f, 0.9f);
  }
  StoreRank();
  if (!button) {
    platform::Log::Error("Rating.StartMove(NotFoundButton)");
    Close();
    co_return;
  }
  button->SetOn(true);
  while (!next) co_await platform::Wait::NextFrame();
  Close();
}

platform::Routine Rating::RatingMove() {
  const int steps = ClimbSteps();
  for (int i = 0; i < steps; ++i) {
    // One place: the rows slide down; half-way the player's rank counts one down.
    StartRowMoves();
    // Each half waits for at least one frame, so a place takes two frames or more however small
    // moveSpeed gets. The tolerance accepts a frame that misses the mark only by rounding.
    double half = platform::GameTime::now() + moveSpeed * 0.5f;
    do {
      co_await platform::Wait::NextFrame();
      StepRowMoves();
    } while (platform::GameTime::now() < half - 1e-6);
    playerTop -= 1;
    playerCell->SetNumber(playerTop);
    double whole = platform::GameTime::now() + moveSpeed * 0.5f;
    do {
      co_await platform::Wait::NextFrame();
      StepRowMoves();
    } while (platform::GameTime::now() < whole - 1e-6);
    // Landing comes before SwapCells, since _moves is not rotated and its indices fit only the old
    // row order.
    FinishRowMoves();
    ChangeSpeed(i, steps);
    SwapCells();
  }
}

// For 20 steps the quarter is 5: from 0.05 s a shift, steps 0 to 4 bring it to 0.025 and steps 16
// to 19 back to 0.045. Under 4 steps the quarter is 0 and the speed stays as it is.
void Rating::ChangeSpeed(int step, int steps) {
  if (step < steps / 4) {
    if (moveSpeed > kFastest) moveSpeed -= kSpeedStep;
  } else if (step > steps - steps / 4) {
    if (moveSpeed < kSlowest) moveSpeed += kSpeedStep;
  }
}

void Rating::StartRowMoves() {
  _moves.resize(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    RowMove& move = _moves[i];
    move.start = cellPlacements[i]->anchorOffset;
    move.end = move.start + glm::vec2(0.0f, static_cast<int>(i) == kJumpingRow ? kJump : kSlide);
    move.time = 0.0f;
    move.running = true;
    // The passed rival takes the rank the player is about to leave: at 100, the rival ranked 99
    // turns to 100 as its jump starts, and the player's row shows 99 half-way.
    if (static_cast<int>(i) == kJumpingRow) cells[i]->SetNumber(playerTop);
  }
  // A slide takes its first step in the frame it starts.
  StepRowMoves();
}

void Rating::StepRowMoves() {
  float dt = platform::GameTime::delta();
  for (size_t i = 0; i < _moves.size(); ++i) {
    RowMove& move = _moves[i];
    if (!move.running) continue;
    if (move.time >= 1.0f) {
      move.running = false;
      continue;
    }
    move.time += dt / moveSpeed;
    cellPlacements[i]->anchorOffset = move.start + (move.end - move.start) * std::clamp(move.time, 0.0f, 1.0f);
  }
}

void Rating::FinishRowMoves() {
  // A slide outlasting its place (a frame longer than the shift) lands before the rows turn.
  for (size_t i = 0; i < _moves.size(); ++i) {
    if (!_moves[i].running) continue;
    cellPlacements[i]->anchorOffset = _moves[i].end;
    _moves[i].running = false;
  }
}

platform::Routine Rating::Scale(float start, float end) {
  float time = 0.0f;
  while (time < 1.0f) {
    time += platform::GameTime::delta() / kScaleSeconds;
    float factor = start + (end - start) * std::clamp(time, 0.0f, 1.0f);
    if (playerCell) playerCell->sceneObject()->setLocalScale(glm::vec3(factor));
    co_await platform::Wait::NextFrame();
  }
}

void Rating::StoreRank() { platform::Settings::WriteInt(kPlayerTopKey, playerTop); }

void Rating::StoreFinalRank() {
  // finalTop is 0 until Main has worked out an end rank, and a stored 0 would read back as a
  // player who never won.
  if (finalTop != 0) platform::Settings::WriteInt(kPlayerTopKey, finalTop);
}

void Rating::Close() {
  sceneObject()->SetOn(false);
  onComplete.Invoke();
}

}  // namespace Client
