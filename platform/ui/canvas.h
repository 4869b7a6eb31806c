#pragma once
// The root of an interface: a rectangle of canvas units scaled onto the screen.
//
// The canvas keeps the reference resolution's proportions in canvas units by scaling with
// `heightWeight`: 0 keeps the reference width across the screen, 1 keeps the height,
// values between mix the two logarithmically. Its scene object is placed so that its
// children's world positions are interface points (bottom-left origin, y up).
//
// UpdateLayout places every active object below it and lists its graphics in drawing order:
// depth first, parents before children, siblings in sibling order (later ones in front).
// Each drawn frame the canvas lays itself out again and adds its graphics to the renderer's
// interface layer; canvases draw in ascending `drawOrder`. Frames that neither draw nor
// hit-test a touch leave the layout as it was, but for new or resized canvases.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/component.h"
#include "platform/render/ui_overlay.h"
#include "platform/ui/geometry.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_hit.h"

namespace platform::ui {

class Graphic;
class InputGroup;

class Canvas : public Component, public UiOverlayProvider {
 public:
  glm::vec2 designSize{1080.0f, 1920.0f};
  float heightWeight = 0.5f;
  int drawOrder = 0;  // higher draws in front of lower

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rectangle in canvas units, centred on the canvas origin.
  Rect rect() const;
  Frame frame() const;
  glm::vec2 InterfaceToCanvas(glm::vec2 point) const;
  glm::vec2 CanvasToInterface(glm::vec2 canvasPoint) const;

  void UpdateLayout();
  // The graphics of the last layout that are still active, back to front.
  std::vector<Graphic*> graphics() const;
  // Appends the graphics under `point` that take touches, front to back.
  void HitTest(glm::vec2 point, std::vector<PointerHit>& results);

  // Fills `out` with the active canvases of the current engine, back to front.
  static void All(std::vector<Canvas*>& out);
  static void UpdateAllLayouts();
  // As UpdateAllLayouts, as a fight starts: each canvas then keeps room for as many graphics
  // again and a few (touch rings on an empty one), so those lighting up later take no heap.
  static void LayOutWithRoom();
  // Lays out the canvases never laid out, or not since the screen changed size.
  static void UpdateStaleLayouts();

  void BuildUi(UiDrawList& list, glm::vec2 screenSize) override;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;
  void OnTeardown() override;

 private:
  struct GroupNode {
    Ref<InputGroup> group;
    int parent;
  };
  struct Entry {
    Ref<Graphic> graphic;
    int groupNode;
    int clip;  // index into _clips, or -1
  };
  struct Scope {
    int groupNode = -1;
    int clip = -1;
  };

  // Lays out the children of `object`, which `row` arranges when it has one.
  void Visit(SceneObject& object, const RowLayout* row, const Frame& frame, Scope scope);
  void AddGraphics(SceneObject& object, const Frame& frame, Scope scope);
  void AddGraphic(Graphic* graphic, const Frame& frame, Scope scope);
  int PushGroups(const SceneObject& object, int groupNode);
  int PushClip(const Frame& frame, int parentClip);
  bool Touchable(int groupNode) const;

  std::vector<Entry> _entries;
  std::vector<GroupNode> _groups;
  std::vector<UiRect> _clips;  // window pixels, already cut by the enclosing clips
  std::vector<Graphic*> _scratch;
  // The arranged slots of the rows being visited, one kept list per depth of rows in rows.
  std::vector<std::vector<RowLayout::Slot>> _rowSlots;
  size_t _rowDepth = 0;
  bool _providing = false;
  int _providedOrder = 0;
  glm::vec2 _laidOutFor{0.0f};  // the screen size of the last layout
};

}  // namespace platform::ui
