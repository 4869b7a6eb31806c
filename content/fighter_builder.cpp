#include "content/fighter_builder.h"

#include <memory>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/fighter_names.h"
#include "battle/overlays/character_health_bar.h"
#include "battle/overlays/character_help_label.h"
#include "battle/overlays/character_nickname.h"
#include "battle/overlays/health_bar_instance_canvas.h"
#include "battle/super_attacks/super_attack_list.h"
#include "battle/overlays/world_nickname.h"
#include "battle/overlays/world_tween_label.h"
#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "content/hero_rig.h"
#include "content/prop_meshes.h"
#include "content/rise_and_fade.h"
#include "content/sounds.h"
#include "content/super_attack_assets.h"
#include "framework/base_variables.h"
#include "framework/shared_object.h"
#include "platform/animation/character_mover.h"
#include "platform/engine_calls.h"
#include "platform/object_pool.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/material.h"
#include "platform/render/mesh_view.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"

namespace content {

namespace {

using namespace Client::Characters;
using platform::SceneObject;
using SharedObjectNs::BaseVariables::BoolVariable;
using SharedObjectNs::BaseVariables::IntVariable;
using SharedObjectNs::BaseVariables::StringVariable;

constexpr float kBarHeight = 2.2f;       // above the fighter's feet
constexpr float kNicknameHeight = 2.42f;
constexpr float kHintHeight = 2.95f;
constexpr int kAuthoredHealth = 350;
// Each fighter's colour: its health bar and its ring, and the hero's nickname.
constexpr glm::vec4 kHeroColour{0.35f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kEnemyColour{0.9f, 0.25f, 0.2f, 1.0f};      // until the worn parts set it
// The wall that stops a knocked-back enemy in front of the hero during the blows that throw
// it, so it stays on the mat and in the camera's frame.
constexpr float kBlockerAhead = 2.9f;
constexpr float kBlockerRadius = 0.5f;

// Every tap kicks the attack chain hard and the kick fades within an eighth of a second, so
// the chain's pace follows the tap rate smoothly up to about eight taps a second instead of
// jumping from resting to flat out once the taps outrun the fall.
constexpr float kTapBoost = 3.0f;
constexpr float kBoostFall = 24.0f;  // per second
constexpr float kTopAttackSpeed = 4.0f;

void BuildHitLabel(SceneObject& root, const glm::vec4& colour) {
  auto* label = root.Attach<platform::WorldLabel>();
  label->fontSize = 0.32f;
  label->color = colour;
  label->outlineWidth = 0.14f;
  auto* tween = root.Attach<Client::Ui::WorldTweenLabel>();
  tween->_label.reset(label);
  auto* motion = root.Attach<RiseAndFade>();
  motion->_label.reset(label);
  motion->_number.reset(tween);
}

// The hero's losses show in red, the enemy's in gold.
struct HitLabels {
  platform::Template hero{"HeroHitLabel", [](SceneObject& root) { BuildHitLabel(root, {1.0f, 0.36f, 0.3f, 1.0f}); }};
  platform::Template enemy{"HitLabel", [](SceneObject& root) { BuildHitLabel(root, {1.0f, 0.86f, 0.2f, 1.0f}); }};
};
HitLabels& Labels() { return platform::Local<HitLabels>(); }

// The rigged model, the view that dresses it (building the parts it wears) and the router of
// its events.
CharacterView* BuildModel(SceneObject& root) {
  SceneObject* model = platform::CreateObject("Model", &root);
  platform::Animator* animator = BuildHeroRig(*model);
  std::vector<SceneObject*> extras = BuildHeroParts(*model);
  auto* view = model->Attach<CharacterView>();
  view->_animator.reset(animator);
  view->_defaultMaterial = HeroPartMaterial();
  view->_outlineMaterial = HeroPartOutlineMaterial();
  view->_buildPart = HeroPartAt;
  for (SceneObject* extra : extras) view->_optionalObjects.emplace_back(extra);
  model->Attach<AnimEventRouter>()->_receiveObject.reset(&root);
  root.Attach<platform::BlobShadow>()->radius = 0.5f;
  return view;
}

void AddHealthBar(SceneObject& root, const glm::vec4& colour) {
  SceneObject* barObject = platform::CreateObject("HealthBar", &root);
  auto* bar = barObject->Attach<platform::WorldBar>();
  bar->size = {0.9f, 0.11f};
  bar->fillColor = colour;
  bar->keepOnScreen = true;
  bar->tallestOnScreen = 0.022f;
  auto* canvas = barObject->Attach<Client::HealthBar_InstanceCanvas>();
  canvas->barImage.reset(bar);
  canvas->_target.reset(&root);
  canvas->_offsetY = kBarHeight;
  barObject->SetOn(false);
  root.Attach<CharacterHealthBar>()->_healthBar.reset(canvas);
}

// The hero's nickname is its colour and larger: "YOU" reads at a glance.
void AddNickname(SceneObject& root, const Client::NicknameConfig* pool, const char* authored,
                 const glm::vec4& colour = glm::vec4(1.0f), float size = 0.2f) {
  SceneObject* nicknameObject = platform::CreateObject("Nickname", &root);
  auto* label = nicknameObject->Attach<platform::WorldLabel>();
  label->text = authored;
  label->fontSize = size;
  label->color = colour;
  label->keepOnScreen = true;
  label->tallestOnScreen = 0.04f * size / 0.2f;
  auto* nickname = nicknameObject->Attach<Client::Ui::WorldNickname>();
  nickname->_label.reset(label);
  nickname->_nicknameConfig = pool;
  nickname->_target.reset(&root);
  nickname->_offsetY = kNicknameHeight;
  root.Attach<CharacterNickname>()->_nickname.reset(nicknameObject);
}

// Shows its object only while its fighter fights, as the bar and the nickname are.
class ShownWhileFighting : public platform::Component {
 public:
  platform::Ref<SceneObject> _shown;

 protected:
  void OnCreate() override { _fighter = SharedObject::Own(*this).GetInternalLink<Client::Characters::ICharacterStateProvider>(); }
  void Update() override {
    SceneObject* shown = _shown.get();
    bool fighting = _fighter && _fighter->isBattle();
    if (shown && shown->isOn() != fighting) shown->SetOn(fighting);
  }

 private:
  Client::Characters::ICharacterStateProvider* _fighter = nullptr;
};

// A ring of the fighter's colour on the ground round its feet, outside its shadow: even in the
// same sets, which fighter is which shows at a glance.
void AddRing(SceneObject& root, const glm::vec4& colour) {
  SceneObject* ring = platform::CreateObject("Ring", &root);
  ring->setLocalPosition({0.0f, 0.022f, 0.0f});
  // One material for both fighters, each ring tinted its colour: the two draw as one batch.
  auto* view = ring->Attach<platform::MeshView>(RingMesh(0.56f, 0.68f), RingMaterial());
  view->tint = colour;
  ring->SetOn(false);
  root.Attach<ShownWhileFighting>()->_shown.reset(ring);
}

// Both fighters' bodies: moved through their capsule, dressed on their model, with floating
// damage numbers and health from their parts.
void ConfigureBody(FighterBody& body, platform::CharacterMover* mover, CharacterView* view,
                   const platform::Template& hitLabel) {
  body._characterCollider.reset(mover);
  body._view.reset(view);
  body._hitLabelTemplate = &hitLabel;
  body._updateHealth = true;
  // As many numbers as a flurry of super attack hits shows at once, made with the level.
  constexpr int kHitLabelsAhead = 12;
  platform::Local<platform::ObjectPools>().For(hitLabel).Warm(kHitLabelsAhead);
}

SceneObject* Root(const char* name, const glm::vec3& position, const glm::quat& rotation) {
  SceneObject* root = platform::CreateObject(name);
  root->SetPose(position, rotation);
  return root;
}

}  // namespace

HeroObjects BuildHero(const glm::vec3& position, const glm::quat& rotation) {
  HeroObjects hero;
  hero.root = Root("Hero", position, rotation);
  auto* injector = hero.root->Attach<SharedObject>();
  injector->AddValue("", std::make_shared<Client::Health>(kAuthoredHealth));
  injector->AddValue(Client::Links::kSuperAttackEnergy, std::make_shared<IntVariable>(0));
  injector->AddValue(Client::Links::kSuperAttackEnergyMax, std::make_shared<IntVariable>(HeroValues::kEnergyMax));
  injector->AddValue(Client::Links::kSuperAttackEnergyStep, std::make_shared<IntVariable>(HeroValues::kEnergyStep));
  injector->AddValue(Client::Links::kIdleAnim, std::make_shared<StringVariable>(HeroValues::kLobbyIdle));
  injector->AddValue(Client::Links::kAiCanAttack, std::make_shared<BoolVariable>(false));
  injector->AddValue(Client::Links::kAiAutoAttack, std::make_shared<BoolVariable>(false));
  auto superAttacks = std::make_shared<SuperAttacks::SuperAttackList>();
  superAttacks->_list = SuperAttackAssets();
  injector->AddValue("", superAttacks);
  // Once the level is built, whichever super attack the lobby picks finds what its first run
  // uses made ahead.
  platform::AfterBuild([superAttacks, own = platform::Ref<SharedObject>(injector)] {
    if (SharedObject* built = own.get())
      for (const auto& asset : superAttacks->_list)
        if (asset) asset->Warm(*built);
  });

  auto* mover = hero.root->Attach<platform::CharacterMover>();
  hero.view = BuildModel(*hero.root);
  hero.character = hero.root->Attach<PlayerCharacter>();
  ConfigureBody(hero.character->_body, mover, hero.view, Labels().hero);
  hero.character->_attackSpeedFloat._boost = kTapBoost;
  hero.character->_attackSpeedFloat._gravityModifier = kBoostFall;
  hero.character->_attackSpeedFloat._max = kTopAttackSpeed;
  hero.character->_body._ai._openAtBlow = true;
  hero.character->_tapSound = Sound::kWhoosh;
  injector->AddReference("", hero.character);
  injector->AddReference("", hero.view);
  injector->AddReference("root", hero.root);
  injector->AddReference("rock-fx-prefab", &RockFxTemplate());
  // Built with the level: the first smash of the fight then makes nothing.
  platform::Local<platform::ObjectPools>().For(RockFxTemplate()).Warm(1);
  hero.rootMotionBlocker = platform::CreateObject("RootMotionBlocker", hero.root);
  hero.rootMotionBlocker->setLocalPosition({0.0f, 0.0f, kBlockerAhead});
  hero.rootMotionBlocker->Attach<platform::CharacterMover>()->radius = kBlockerRadius;
  hero.rootMotionBlocker->SetOn(false);
  injector->AddReference("root-motion-blocker", hero.rootMotionBlocker);

  AddHealthBar(*hero.root, kHeroColour);
  AddNickname(*hero.root, nullptr, "YOU", kHeroColour, 0.3f);
  AddRing(*hero.root, kHeroColour);
  hero.tapHint = platform::CreateObject("TapToHit", hero.root);
  hero.tapHint->setLocalPosition({0.0f, kHintHeight, 0.0f});
  auto* hint = hero.tapHint->Attach<platform::WorldLabel>();
  hint->text = "TAP TO HIT!";
  hint->fontSize = 0.3f;
  hint->keepOnScreen = true;
  hint->tallestOnScreen = 0.055f;
  hint->color = {1.0f, 1.0f, 1.0f, 1.0f};
  hero.tapHint->SetOn(false);
  hero.root->Attach<CharacterHelpLabel>();
  return hero;
}

EnemyObjects BuildEnemy(const glm::vec3& position, const glm::quat& rotation) {
  EnemyObjects enemy;
  enemy.root = Root("Enemy", position, rotation);
  auto* injector = enemy.root->Attach<SharedObject>();
  // The first integer of the enemy's values is the damage of one strike.
  injector->AddValue("damage", std::make_shared<IntVariable>(0));
  injector->AddValue(Client::Links::kAiCanAttack, std::make_shared<BoolVariable>(true));
  injector->AddValue("", std::make_shared<Client::Health>(kAuthoredHealth));

  auto* mover = enemy.root->Attach<platform::CharacterMover>();
  enemy.view = BuildModel(*enemy.root);
  enemy.character = enemy.root->Attach<EnemyCharacter>();
  ConfigureBody(enemy.character->_body, mover, enemy.view, Labels().enemy);
  injector->AddReference("", enemy.character);
  injector->AddReference("", enemy.view);

  AddHealthBar(*enemy.root, kEnemyColour);
  AddNickname(*enemy.root, &Assets().nicknameConfig, "RIVAL");
  AddRing(*enemy.root, kEnemyColour);
  return enemy;
}

void Face(const HeroObjects& hero, const EnemyObjects& enemy) {
  hero.character->_body._target.reset(enemy.root);
  enemy.character->_body._target.reset(hero.root);
}


}  // namespace content
