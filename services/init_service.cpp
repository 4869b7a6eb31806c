/*
 * Creates the process-wide services once and keeps them in a single Bootstrap record shared by all
 * instances and static methods. The first OnTurnOn runs the initialisation steps; later ones only
 * complete a pending reset. Focus loss, a level's end and SaveProgress all save through SaveAll.
 * ResetProgress erases the stored values at once but leaves the models to the next OnTurnOn, and
 * until then SaveAll writes nothing.
 */
#include "services/init_service.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "model/stored_keys.h"
#include "platform/analytics.h"
#include "platform/engine_calls.h"
#include "platform/settings.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "model/save.h"

namespace Client {

namespace {

constexpr const char* kMoneyKey = StoredKeys::kMoney;

// What the bootstrap creates once per process.
struct Bootstrap {
  bool isInit = false;
  // Owned here and not by a scene, so the wallet outlives scene changes.
  std::unique_ptr<Money> money;
  Players::PlayerModel* playerModel = nullptr;
  platform::Ref<Services::LevelLoopSystem> levelSystem;
  std::vector<platform::Object*> saveObjects;  // the first instance's
  Vantel::Event<> beforeSave;
  int owedReward = 0;
  bool resetPending = false;  // progress forgotten; the models reload with the next scene
};

Bootstrap& State() { return platform::Local<Bootstrap>(); }

}  // namespace

Money* InitService::money() { return State().money.get(); }
Services::LevelLoopSystem* InitService::levelSystem() { return State().levelSystem.get(); }
Vantel::Event<>& InitService::onBeforeSave() { return State().beforeSave; }

void InitService::OnTurnOn() {
  Bootstrap& state = State();
  // Must come before the isInit check: a reset can only follow initialisation, so that return
  // would skip it.
  if (state.resetPending) FinishReset();
  if (state.isInit) return;
  state.isInit = true;
  // Copied so that the static save methods work without an instance at hand.
  state.saveObjects = _saveObjects;
  Money_Init();
  PlayerModel_Init();
  LevelSystem_Init();
  SaveObjects_Load();
  Analytics_Init();
}

void InitService::Money_Init() {
  Bootstrap& state = State();
  state.money = std::make_unique<Money>(0);
  // setAmount rather than Add, because Add ignores values that are not positive and a stored
  // amount may be negative.
  state.money->setAmount(platform::Settings::ReadInt(kMoneyKey, 0));
  Vantel::SceneLinkRegistrator::AddLink(state.money.get());
}

void InitService::PlayerModel_Init() {
  if (!_playerModelSo) throw std::runtime_error("InitService.PlayerModel_Init(NoPlayerModel)");
  State().playerModel = _playerModelSo;
  _playerModelSo->Load();
  Vantel::SceneLinkRegistrator::AddLink(_playerModelSo);
}

// The spawned object is kept across scenes because the shared record and the link go on pointing
// at its component. A missing template or component throws, unlike the analytics template, which
// is optional.
void InitService::LevelSystem_Init() {
  if (!_levelSystemTemplate) throw std::runtime_error("InitService.LevelSystem_Init(NoLevelSystemTemplate)");
  platform::SceneObject* object = platform::Spawn(*_levelSystemTemplate);
  platform::KeepAcrossScenes(object);
  auto* levelSystem = object->Get<Services::LevelLoopSystem>();
  if (!levelSystem) throw std::runtime_error("InitService.LevelSystem_Init(TemplateHasNoLevelLoopSystem)");
  State().levelSystem.reset(levelSystem);
  Vantel::SceneLinkRegistrator::AddLink(levelSystem);
}

void InitService::SaveObjects_Load() {
  for (platform::Object* object : _saveObjects)
    if (auto* saveable = dynamic_cast<ISave*>(object)) saveable->Load();
}

void InitService::Analytics_Init() {
  if (!_analyticsClientTemplate) return;
  platform::SceneObject* object = platform::Spawn(*_analyticsClientTemplate);
  platform::KeepAcrossScenes(object);
  if (auto* client = object->FindComponentDownward<platform::AnalyticsClient>()) client->Initialize();
}

void InitService::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) SaveAll(_saveObjects);
}

void InitService::OnLevelEnded(bool won) {
  Bootstrap& state = State();
  if (!state.isInit) return;
  // Written before SaveAll, so the flush at its end includes the new counter.
  if (won && state.levelSystem) state.levelSystem->StoreNextLevel();
  SaveAll(state.saveObjects);
}

void InitService::OweReward(int coins) {
  if (coins > 0) State().owedReward += coins;
}

// Only lowers the debt and leaves the wallet alone. With 50 owed, three landings of 10 leave 20,
// which PayOwedReward then adds to the wallet.
void InitService::RewardLanded(int coins) {
  if (coins > 0) State().owedReward = std::max(0, State().owedReward - coins);
}

void InitService::PayOwedReward() {
  Bootstrap& state = State();
  if (state.money) state.money->Add(state.owedReward);
  state.owedReward = 0;
}

void InitService::SaveProgress() {
  if (State().isInit) SaveAll(State().saveObjects);
}

// The order matters: device settings are read before the erase and written back before the flush,
// and the counter is read again only after that, so Reload opens the level for the erased
// progress.
void InitService::ResetProgress() {
  Bootstrap& state = State();
  if (!state.isInit) return;
  std::vector<std::pair<const char*, int>> kept;
  for (const char* key : StoredKeys::kDeviceSettings)
    if (platform::Settings::Has(key)) kept.emplace_back(key, platform::Settings::ReadInt(key));
  platform::Settings::Store().EraseAll();
  for (const auto& [key, value] : kept) platform::Settings::WriteInt(key, value);
  platform::Settings::Save();
  if (state.money) state.money->setAmount(0);
  // Set before Reload, so a save triggered while the scene changes cannot write the old models
  // back.
  state.resetPending = true;
  if (Services::LevelLoopSystem* levels = state.levelSystem.get()) {
    levels->ReadCounter();
    levels->Reload();
  }
}

// Loads the same model objects again from the erased store. The wallet is not touched, as
// ResetProgress has already set it to 0.
void InitService::FinishReset() {
  Bootstrap& state = State();
  state.resetPending = false;
  if (state.playerModel) state.playerModel->Load();
  for (platform::Object* object : state.saveObjects)
    if (auto* saveable = dynamic_cast<ISave*>(object)) saveable->Load();
}

void InitService::SaveAll(const std::vector<platform::Object*>& saveObjects) {
  // Until the models have been loaded afresh they hold the progress just forgotten.
  if (State().resetPending) return;
  // Listeners run first so that what they add is part of this save; Settings::Save comes last to
  // cover every value written before it.
  State().beforeSave.Invoke();
  Money_Save();
  PlayerModel_Save();
  SaveObjects_Save(saveObjects);
  platform::Settings::Save();
}

void InitService::Money_Save() {
  Money* wallet = money();
  if (!wallet) return;
  // The reward still in flight is the player's already: stored with the level it was won in.
  Money stored(wallet->amount());
  // Added to a temporary wallet, so with 100 held and 30 owed, 130 is stored while the live wallet
  // stays at 100. Add also brings the clamp at the int's limits.
  stored.Add(State().owedReward);
  platform::Settings::WriteInt(kMoneyKey, stored.amount());
}

void InitService::PlayerModel_Save() {
  if (Players::PlayerModel* model = State().playerModel) model->Save();
}

void InitService::SaveObjects_Save(const std::vector<platform::Object*>& saveObjects) {
  for (platform::Object* object : saveObjects)
    if (auto* saveable = dynamic_cast<ISave*>(object)) saveable->Save();
}

void AppInitStartup::OnCreate() { _levelLoader = SharedObject::Own(*this).GetExternalLink<Services::ILevelLoader>(); }

void AppInitStartup::Start() { StartRoutine(LoadCurrentLevel()); }

platform::Routine AppInitStartup::LoadCurrentLevel() {
  co_await platform::Wait::Seconds(1.0f);
  // Reload opens the level of the current counter without advancing it.
  if (_levelLoader) _levelLoader->Reload();
}

}  // namespace Client
