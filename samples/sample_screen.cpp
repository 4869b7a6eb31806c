/*
 * Builds the sample interface entirely in code and keeps it in step with two counters and a flag.
 * Button clicks only change the tap counter; nothing is redrawn at that moment. Refresh then
 * copies the whole state into labels, fills, materials and colours, once at the end of Build and
 * again in each AfterUpdate. Build therefore stores a reference to every widget that Refresh has
 * to change. BuildGalleryUiScene puts this screen over the gallery's world.
 */
#include "samples/sample_screen.h"

#include <algorithm>
#include <string>

#include "samples/gallery_interface.h"
#include "samples/gallery_scene.h"
#include "samples/sample_card.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "ui/widgets.h"

namespace samples {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::AddImageOn;
using Client::Ui::AddLabel;

constexpr glm::vec4 kZoneIdle{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 kZoneLit{1.0f, 0.85f, 0.25f, 0.6f};

// Returns the background image rather than the button, because Refresh shows a button as unusable
// by changing that image's material. The caption doubles as the object's name.
Image* AddButton(SceneObject* row, const std::string& caption, glm::vec4 color, SampleScreen* screen,
                 void (SampleScreen::*action)()) {
  // Every button gets the same position, so the row needs its RowLayout to set them side by side.
  SceneObject* object = CreateRect(caption, row, RectPlacement::At({0.5f, 0.5f}, {0, 0}, {300, 140}))->sceneObject();
  Image* image = AddImageOn(object, "button", color);
  object->Attach<Button>()->onClick.Subscribe(screen, action);
  Text* label = AddLabel(object, "Label", RectPlacement::Fill(), caption, 50);
  label->shadow = true;
  return image;
}

// The parts are children with local positions, so they move and turn with the parent.
void AddCardModel(SceneObject* parent) {
  auto place = [parent](const char* name, glm::vec3 at, MeshPtr mesh) {
    SceneObject* o = CreateObject(name, parent);
    o->setLocalPosition(at);
    o->Attach<MeshView>(std::move(mesh), Material::Lit());
  };
  place("Head", {0, 0, 0}, Meshes::Sphere(0.3f, {1.0f, 0.85f, 0.7f, 1}));
  place("Helmet", {0, 0.12f, 0}, Meshes::BevelledBox({0.66f, 0.3f, 0.66f}, 0.1f, {0.25f, 0.45f, 0.9f, 1}));
  place("Visor", {0, 0.02f, 0.27f}, Meshes::Box({0.4f, 0.1f, 0.1f}, {0.2f, 0.2f, 0.25f, 1}));
}

}  // namespace

SampleScreen* SampleScreen::Build() {
  Canvas* canvas = CreateCanvas("SampleCanvas");
  SceneObject* root = canvas->sceneObject();
  auto* screen = root->Attach<SampleScreen>();

  Text* title = AddLabel(root, "Title", RectPlacement::At({0.5f, 1}, {0, -30}, {1000, 110}), "Interface Toolkit", 76);
  title->shadow = true;
  title->outlineWidth = 4;
  title->outlineColor = {0.1f, 0.1f, 0.2f, 1};

  // sample_card.h gives this object name as the card's drop zone, so the two must change together.
  SceneObject* zone = CreateRect("ModelRect", root, RectPlacement::At({0.5f, 0.5f}, {0, 300}, {640, 560}))->sceneObject();
  screen->_dropZone.reset(AddImageOn(zone, "panel", kZoneIdle));
  AddLabel(zone, "Hint", RectPlacement::At({0.5f, 1}, {0, -24}, {600, 70}), "Drop the card here", 44)->shadow = true;
  // Created empty, like the taps and charge labels; the Refresh at the end of Build writes the
  // first text.
  screen->_dropLabel.reset(AddLabel(zone, "Drops", RectPlacement::At({0.5f, 0}, {0, 24}, {600, 70}), "", 44));
  screen->_dropLabel->shadow = true;

  // Anchored along the whole bottom edge: the width is the parent's less 48, which leaves 24 at
  // each side, and the height is fixed at 900.
  RectPlacement panelPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-48, 900}};
  SceneObject* panel = CreateRect("Panel", root, panelPlacement)->sceneObject();
  AddImageOn(panel, "panel", {0.14f, 0.16f, 0.24f, 0.94f});

  // The upper parts are stacked by hand, measured down from the panel's top: this label from 30 to
  // 120, the buttons 140 to 290, the bar 330 to 374 and its caption 384 to 440. A taller part
  // means moving those below it.
  screen->_tapsLabel.reset(AddLabel(panel, "Taps", RectPlacement::At({0.5f, 1}, {0, -30}, {960, 90}), "", 64));
  screen->_tapsLabel->shadow = true;

  SceneObject* row = CreateRect("Buttons", panel, RectPlacement::At({0.5f, 1}, {0, -140}, {1000, 150}))->sceneObject();
  // Three buttons of 300 and two gaps of 30 take 960 of the row's 1000.
  row->Attach<RowLayout>()->spacing = 30;
  // The returned image is dropped, since a tap is possible at any time and this button is never
  // greyed.
  AddButton(row, "Tap", {0.25f, 0.75f, 0.3f, 1}, screen, &SampleScreen::Tap);
  screen->_spendImage.reset(AddButton(row, "Spend", {0.95f, 0.6f, 0.15f, 1}, screen, &SampleScreen::Spend));
  screen->_resetImage.reset(AddButton(row, "Reset", {0.3f, 0.55f, 0.95f, 1}, screen, &SampleScreen::Reset));

  SceneObject* bar = CreateRect("Bar", panel, RectPlacement::At({0.5f, 1}, {0, -330}, {600, 44}))->sceneObject();
  AddImageOn(bar, "bar", {0.08f, 0.08f, 0.1f, 1});
  SceneObject* barFill = CreateRect("Fill", bar, RectPlacement::Fill())->sceneObject();
  screen->_spendBar.reset(AddImageOn(barFill, "bar", {0.95f, 0.8f, 0.2f, 1}, ImageType::Filled));
  // The price is read once here, so a later change of _spendPrice does not reach this caption.
  AddLabel(panel, "BarCaption", RectPlacement::At({0.5f, 1}, {0, -384}, {900, 56}),
           std::to_string(screen->_spendPrice) + " taps pay for a spend", 36);

  SceneObject* card = CreateRect("Card", panel, RectPlacement::At({0, 0}, {40, 40}, {300, 400}))->sceneObject();
  AddImageOn(card, "panel", {0.9f, 0.92f, 1.0f, 1});
  // Through this reference a drag can reach SetZoneLit and CardDropped.
  card->Attach<SampleCard>()->_screen.reset(screen);
  SceneObject* model = CreateRect("Model", card, RectPlacement::At({0.5f, 1}, {0, -14}, {272, 300}))->sceneObject();
  auto* modelImage = model->Attach<ModelImage>();
  modelImage->view.yawDegrees = 25;
  AddCardModel(model);
  AddLabel(card, "Caption", RectPlacement::At({0.5f, 0}, {0, 14}, {280, 64}), "Head", 44)->color = {0.15f, 0.15f, 0.25f, 1};

  Text* hint = AddLabel(panel, "Help", RectPlacement::At({0.5f, 0}, {0, 60}, {330, 340}),
                        "Drag the card onto the frame. Grey buttons cannot be used yet.", 36);
  hint->alignment = Alignment::UpperLeft;
  hint->wrap = true;
  hint->color = {0.85f, 0.88f, 1.0f, 1};

  SceneObject* charge = CreateRect("Charge", panel, RectPlacement::At({1, 0}, {-50, 110}, {280, 280}))->sceneObject();
  AddImageOn(charge, "circle", {0.08f, 0.08f, 0.12f, 1}, ImageType::Simple);
  // The inset of 12 leaves the dark circle visible as a rim around the fill.
  Image* fill = AddImageOn(CreateRect("Fill", charge, RectPlacement::Fill(12))->sceneObject(), "circle",
                         {0.3f, 0.8f, 1.0f, 1}, ImageType::Filled);
  fill->fillMethod = FillMethod::Radial360;
  fill->fillOrigin = FillOrigin::Top;
  screen->_charge.reset(fill);
  screen->_chargeLabel.reset(AddLabel(charge, "Label", RectPlacement::Fill(), "", 60));
  screen->_chargeLabel->shadow = true;
  AddLabel(panel, "ChargeCaption", RectPlacement::At({1, 0}, {-50, 40}, {280, 60}), "Charge", 40);

  screen->Refresh();
  return screen;
}

// With a price of 5, 4 taps stay 4 and 7 become 2. The check also keeps the counter from going
// below 0, which the remainder and the fill amounts in Refresh count on.
void SampleScreen::Spend() {
  if (_taps < _spendPrice) return;
  _taps -= _spendPrice;
}

// Rewrites everything from the state instead of tracking changes, so a method that changes a
// counter needs no redraw call. At 13 taps both buttons are in colour, the charge reads 3/10 and
// the spend bar is full; at 3 taps Spend is grey and its bar stands at 0.6.
void SampleScreen::Refresh() {
  if (_tapsLabel) _tapsLabel->text = "Taps: " + std::to_string(_taps);
  if (_spendImage) _spendImage->setMaterial(_taps >= _spendPrice ? UiMaterial::Default : UiMaterial::Greyscale);
  if (_resetImage) _resetImage->setMaterial(_taps > 0 ? UiMaterial::Default : UiMaterial::Greyscale);
  // Wraps at each full charge, so 10 taps show 0/10 and not 10/10. _chargeSteps must not be 0.
  int charged = _taps % _chargeSteps;
  if (_charge) _charge->setFillAmount(static_cast<float>(charged) / static_cast<float>(_chargeSteps));
  if (_chargeLabel) _chargeLabel->text = std::to_string(charged) + "/" + std::to_string(_chargeSteps);
  // Divided as floats, since whole numbers would give 0 for anything below the price; capped
  // because taps may exceed it.
  if (_spendBar) _spendBar->setFillAmount(std::min(1.0f, static_cast<float>(_taps) / static_cast<float>(_spendPrice)));
  if (_dropZone) _dropZone->color = _zoneLit ? kZoneLit : kZoneIdle;
  if (_dropLabel) _dropLabel->text = "Drops: " + std::to_string(_drops);
}

// The gallery is built first because the search below looks for its object. Its interface is
// disabled, not removed, and if either lookup finds nothing that step is skipped.
void BuildGalleryUiScene(platform::Scene& scene) {
  BuildGalleryScene(scene);
  // The sample screen takes the place of the gallery's own interface.
  if (SceneObject* gallery = scene.Find("Gallery"))
    if (auto* art = gallery->Get<GalleryInterface>()) art->setEnabled(false);
  SampleScreen::Build();
  CreatePointerRouter();
}

}  // namespace samples
