/*
 * Builds the whole gallery in one pass: light, cameras, scenery, rows of shapes and materials, a
 * jointed figure with its labels, the sparks and the card's model. Small helpers place objects and
 * attach meshes, and BuildFigure hands back the joints that will be animated. Nothing moves here;
 * the last step gives a GalleryDirector references to the parts it drives and a GalleryInterface
 * the card model, so both come after everything they point to.
 */
#include "samples/gallery_scene.h"

#include <string>

#include "samples/gallery_director.h"
#include "samples/gallery_interface.h"
#include "model/sprite_names.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"
#include "platform/scene.h"

namespace samples {

namespace {

using namespace platform;

// The position is relative to the parent, or to the scene when none is given.
SceneObject* Place(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
  SceneObject* o = CreateObject(name, parent);
  o->setLocalPosition(position);
  return o;
}

// Returns the view so that a caller can set its layer or static flag in the same statement. The
// handles are taken by value, so a caller may go on sharing one material among many meshes.
MeshView* AddMesh(SceneObject* o, MeshPtr mesh, MaterialPtr material) {
  return o->Attach<MeshView>(std::move(mesh), std::move(material));
}

// The root, for placing things on the figure, and the four joints the director swings. Hips and
// spine stay inside BuildFigure, as nothing outside turns them.
struct Figure {
  SceneObject* root;
  SceneObject* armLeft;
  SceneObject* armRight;
  SceneObject* legLeft;
  SceneObject* legRight;
};

// A small rig: bone objects, each carrying its part mesh as a child (rigid skinning).
Figure BuildFigure(const std::string& name, glm::vec3 at, glm::vec4 suit, const MaterialPtr& body,
                   const MaterialPtr& head, int layer) {
  // Offsets add up along the chain: hips at 0.9 and spine 0.15 above them put the spine at 1.05,
  // and the head's centre at 1.05 + 0.86 = 1.91 over the root.
  Figure f;
  f.root = Place(name, at);
  SceneObject* hips = Place("Hips", {0, 0.9f, 0}, f.root);
  SceneObject* spine = Place("Spine", {0, 0.15f, 0}, hips);
  AddMesh(Place("Body", {0, 0.3f, 0}, spine), Meshes::BevelledBox({0.56f, 0.64f, 0.34f}, 0.1f, suit), body)->layer = layer;
  AddMesh(Place("Head", {0, 0.86f, 0}, spine), Meshes::Sphere(0.24f, {1.0f, 0.85f, 0.7f, 1}), head)->layer = layer;
  // The bone sits at the joint and its mesh hangs half a length below, so turning the bone swings
  // the limb from its end and not about its middle. A leg of 0.84 has its mesh centred 0.42 under
  // the hip.
  auto limb = [&](const char* bone, glm::vec3 joint, float length, float radius, glm::vec4 colour) {
    // The first letter of the name picks the parent: "Arm..." goes on the spine, anything else on
    // the hips. Renaming a bone can therefore move it to another parent.
    SceneObject* b = Place(bone, joint, bone[0] == 'A' ? spine : hips);
    AddMesh(Place("Part", {0, -length * 0.5f, 0}, b), Meshes::Capsule(radius, length, colour), body)->layer = layer;
    return b;
  };
  f.armLeft = limb("ArmLeft", {-0.38f, 0.56f, 0}, 0.6f, 0.09f, suit);
  f.armRight = limb("ArmRight", {0.38f, 0.56f, 0}, 0.6f, 0.09f, suit);
  // The legs are the suit's colour darkened to 0.6; the last factor is 1 so that alpha is
  // untouched.
  f.legLeft = limb("LegLeft", {-0.15f, 0.0f, 0}, 0.84f, 0.11f, suit * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  f.legRight = limb("LegRight", {0.15f, 0.0f, 0}, 0.84f, 0.11f, suit * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  return f;
}

}  // namespace

// The scene argument is used only for the background; the objects are made through Place.
void BuildGalleryScene(Scene& scene) {
  scene.backgroundColor = {0.42f, 0.58f, 0.78f, 1};
  const ArtKit& art = ArtKit::Get();

  SceneObject* sun = Place("Sun", {0, 10, 0});
  // Points down and away from the cameras, which stand at negative z, so the sides they see are
  // lit.
  sun->setRotation(LookAlong(glm::vec3(0.4f, -0.85f, 0.5f)));
  sun->Attach<DirectionalLight>();

  // Cameras: the brain drives the main camera from the live virtual camera.
  SceneObject* cameraObject = Place("Main Camera", {0, 4, -9});
  cameraObject->Attach<Camera>();
  // The director's default times fit this blend: the handover comes at 0.2, and the sparks at 0.7,
  // which is 0.2 + 0.5.
  cameraObject->Attach<CameraDirector>()->defaultBlend = 0.5f;
  SceneObject* focus = Place("Focus", {0, -0.9f, 3.2f});
  SceneObject* wide = Place("Wide Shot", {0, 7, -12});
  auto* wideCamera = wide->Attach<VirtualCamera>();
  // Above the gallery shot's 5, so the wide shot is live first, until the director raises the
  // other to 20.
  wideCamera->priority = 10;
  wideCamera->lookAt.reset(focus);
  wideCamera->fieldOfView = 50;
  SceneObject* stand = Place("Camera Stand", {0.8f, 4.6f, -7.6f});
  // Left at the origin because its view comes from its two targets: it follows the stand and looks
  // at the focus.
  auto* galleryCamera = Place("Gallery Shot", {0, 0, 0})->Attach<VirtualCamera>();
  galleryCamera->priority = 5;
  galleryCamera->follow.reset(stand);
  galleryCamera->lookAt.reset(focus);
  galleryCamera->fieldOfView = 60;

  // Static scenery, drawn from kept buffers.
  auto ground = Material::Lit();
  // Static is for things that stay put: the director moves neither the ground nor the pillars.
  AddMesh(Place("Ground", {0, 0, 2}), Meshes::Plane({14, 12}, {0.55f, 0.72f, 0.45f, 1}), ground)->isStatic = true;
  auto stone = Material::Lit({0.8f, 0.78f, 0.74f, 1});
  for (int i = 0; i < 6; ++i) {
    // Runs from -5 to 5, centred on x = 0. A height of 1.2 centred at 0.6 stands each pillar
    // exactly on the ground.
    float x = -5.0f + i * 2.0f;
    auto* pillar = AddMesh(Place("Pillar", {x, 0.6f, 6.5f}), Meshes::BevelledBox({0.6f, 1.2f, 0.6f}, 0.08f), stone);
    pillar->isStatic = true;
  }

  // Every mesh kind, turning.
  SceneObject* table = Place("Shapes", {0, 0, 0});
  auto shapes = Material::Lit();
  const glm::vec4 colours[7] = {{0.9f, 0.3f, 0.3f, 1}, {0.95f, 0.6f, 0.2f, 1}, {0.95f, 0.85f, 0.25f, 1},
                                {0.35f, 0.8f, 0.4f, 1},  {0.3f, 0.7f, 0.9f, 1},  {0.45f, 0.45f, 0.95f, 1},
                                {0.8f, 0.4f, 0.85f, 1}};
  // The colour is built into each mesh, so one material serves all seven. The sizes of both arrays
  // and the loop's bound are written out separately and must change together.
  MeshPtr kinds[7] = {Meshes::Box({0.6f, 0.6f, 0.6f}, colours[0]),
                      Meshes::BevelledBox({0.6f, 0.6f, 0.6f}, 0.12f, colours[1]),
                      Meshes::Sphere(0.36f, colours[2]),
                      Meshes::Capsule(0.22f, 0.8f, colours[3]),
                      Meshes::Cylinder(0.3f, 0.6f, colours[4]),
                      Meshes::Cone(0.34f, 0.7f, colours[5]),
                      Meshes::Plane({0.7f, 0.7f}, colours[6])};
  // Parented to the table because the director turns its children, whatever they are. The row runs
  // from -2.7 to 2.7.
  for (int i = 0; i < 7; ++i) AddMesh(Place("Shape", {-2.7f + i * 0.9f, 1.1f, 4.2f}, table), kinds[i], shapes);

  // Every material, on the same rounded box.
  MeshPtr sample = Meshes::BevelledBox({0.6f, 0.6f, 0.6f}, 0.1f);
  auto textured = Material::Lit();
  textured->SetSprite(art.Get(Client::Sprites::EmblemName(6)), art.sharedTexture());
  MaterialPtr materials[6] = {Material::Lit({0.9f, 0.5f, 0.3f, 1}),
                              textured,
                              Material::Outline({0.5f, 0.6f, 0.95f, 1}),
                              Material::Greyscale({0.9f, 0.4f, 0.4f, 1}),
                              Material::Unlit({0.3f, 0.95f, 0.85f, 1}),
                              Material::Unlit({1.0f, 0.4f, 0.7f, 0.5f}, BlendMode::Alpha)};
  for (int i = 0; i < 6; ++i) {
    SceneObject* o = Place("Material", {-2.5f + i * 1.0f, 0.45f, 2.6f});
    // Turned 30 degrees so that the cameras see two sides of each box and not one flat face.
    o->setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    AddMesh(o, sample, materials[i]);
  }

  // A figure with shadow, nickname, health bar and a floating damage number.
  auto suit = Material::Lit();
  auto outlined = Material::Outline();
  Figure hero = BuildFigure("Hero", {-1.7f, 0, 0.2f}, {0.25f, 0.45f, 0.9f, 1}, suit, outlined, RenderLayer::Default);
  // Faces the cameras at negative z, a little to one side; with y at 0 the figure stays upright.
  hero.root->setRotation(LookAlong(glm::vec3(0.3f, 0, -1)));
  auto* shadow = hero.root->Attach<BlobShadow>();
  shadow->radius = 0.55f;
  SceneObject* overhead = Place("Overhead", {0, 2.1f, 0}, hero.root);
  auto* nickname = Place("Nickname", {0, 0, 0}, overhead)->Attach<WorldLabel>();
  nickname->text = "Nova Knight";
  nickname->fontSize = 0.26f;
  auto* bar = Place("Health", {0, -0.2f, 0}, overhead)->Attach<WorldBar>();
  bar->size = {0.9f, 0.12f};
  // Hung on the root, apart from the nickname and bar. The director rewrites its offset and alpha
  // on every update, so only the colour's first three parts set here last.
  auto* damage = Place("Damage", {-0.7f, 1.5f, 0}, hero.root)->Attach<WorldLabel>();
  damage->text = "-125";
  damage->fontSize = 0.4f;
  damage->color = {1.0f, 0.85f, 0.2f, 1};

  // A spark burst beside the figure.
  SceneObject* sparksObject = Place("Sparks", {1.2f, 1.3f, 0.6f});
  auto* sparks = sparksObject->Attach<ParticleSystem>();
  // Only set up here; the director plays it once at this object's position. The fixed seed keeps
  // the random spread the same from run to run, as a comparison of images needs, and the end
  // colour's alpha of 0 fades the sparks out.
  sparks->burstCount = 40;
  sparks->speed = {1.5f, 3.0f};
  sparks->lifetime = {0.6f, 1.0f};
  sparks->size = {0.12f, 0.24f};
  sparks->gravity = {0, -3.0f, 0};
  sparks->startColor = {1.0f, 0.85f, 0.3f, 1};
  sparks->endColor = {1.0f, 0.3f, 0.1f, 0};
  sparks->seed = 7;

  // The card's model: a head on the interface-only layer, far from the world's view.
  SceneObject* cardModel = Place("Card Model", {0, -50, 0});
  // The layer is set on each mesh view and not on the parent, so any part added to the card model
  // needs it too.
  AddMesh(Place("Head", {0, 0, 0}, cardModel), Meshes::Sphere(0.3f, {1.0f, 0.85f, 0.7f, 1}), Material::Lit())->layer =
      RenderLayer::UiModel;
  AddMesh(Place("Helmet", {0, 0.12f, 0}, cardModel), Meshes::BevelledBox({0.66f, 0.3f, 0.66f}, 0.1f, {0.85f, 0.2f, 0.25f, 1}),
          Material::Lit())
      ->layer = RenderLayer::UiModel;
  // Centred at z 0.27 and 0.1 deep, it reaches 0.32, just proud of the head's radius of 0.3.
  AddMesh(Place("Visor", {0, 0.02f, 0.27f}, cardModel), Meshes::Box({0.4f, 0.1f, 0.1f}, {0.2f, 0.2f, 0.25f, 1}), Material::Lit())
      ->layer = RenderLayer::UiModel;

  SceneObject* director = Place("Gallery", {0, 0, 0});
  auto* d = director->Attach<GalleryDirector>();
  // These must match the director's fields by hand; it skips one left empty, so a forgotten line
  // shows only as a part that stays still.
  d->_turntable.reset(table);
  d->_armLeft.reset(hero.armLeft);
  d->_armRight.reset(hero.armRight);
  d->_legLeft.reset(hero.legLeft);
  d->_legRight.reset(hero.legRight);
  d->_galleryCamera.reset(galleryCamera);
  d->_sparks.reset(sparks);
  d->_healthBar.reset(bar);
  d->_damageNumber.reset(damage);
  director->Attach<GalleryInterface>()->_cardModel.reset(cardModel);
}

}  // namespace samples
