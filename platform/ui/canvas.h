#pragma once
// The root of an interface: a rectangle of canvas units scaled onto the screen.
//
// The canvas lays its children out in the screen's safe area (clear of notches and the home
// indicator), cut to at most kWidestShape long side to short side, centred. One scale turns
// canvas units into pixels, the largest at which the reference shape (`designSize`, portrait;
// turned for a landscape screen) fits that area: the reference's short side spans the screen's
// short side on phones up to 9:16, and squarer screens keep the reference's long side. So a
// layout made for 1080x1920 (or 1920x1080) always fits, and the extra room of a taller or wider
// screen goes to whatever anchors to its edges. Its scene object is placed so that its
// children's world positions are interface points (bottom-left origin, y up).
//
// UpdateLayout places every active object below it and lists its graphics in drawing order:
// depth first, parents before children, siblings in sibling order (later ones in front).
// Each drawn frame the canvas lays itself out again and adds its graphics to the renderer's
// interface layer; canvases draw in ascending `drawOrder`. Frames that neither draw nor
// hit-test a touch leave the layout as it was, but for new or resized canvases.
#include <glm/vec2.hpp>

#include <optional>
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
  // Longest shape laid out (21:9 either way); a window stretched further keeps bands at its ends.
  static constexpr float kWidestShape = 21.0f / 9.0f;
  // The least a thumb must hit across its smaller side, in units of the 1080x1920 reference:
  // 44 CSS pixels (7 mm) on a phone 360 pixels wide, whose width spans the reference's 1080.
  static constexpr float kThumbSize = 132.0f;
  // Screen pixels per unit of the 1080x1920 reference on the screen now, as a canvas made for
  // it lays out (for what draws without one, such as the debug panel).
  static float ReferenceScale();

  glm::vec2 designSize{1080.0f, 1920.0f};
  int drawOrder = 0;  // higher draws in front of lower

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The rectangle children are laid out in (the safe area), in canvas units; the canvas origin
  // is the screen's centre.
  Rect rect() const;
  // The whole screen in canvas units, for what covers the notch too.
  Rect screenRect() const;
  // Whether canvases lay out a landscape screen now (their area wider than tall).
  static bool landscape();
  Frame frame() const;
  glm::vec2 InterfaceToCanvas(glm::vec2 point) const;
  glm::vec2 CanvasToInterface(glm::vec2 canvasPoint) const;

  void UpdateLayout();
  // The graphics of the last layout that are still active, back to front.
  std::vector<Graphic*> graphics() const;
  struct Drawn {
    Graphic* graphic;
    std::optional<UiRect> clip;  // window pixels the graphic is cut to by masks above it
    bool touchable;              // its input groups let touches through
  };
  // The same with how they are drawn (what a bot or a test sees on the screen).
  std::vector<Drawn> drawn() const;
  // Appends the graphics under `point` that take touches, front to back.
  void HitTest(glm::vec2 point, std::vector<PointerHit>& results);

  // Fills `out` with the active canvases of the current engine, back to front.
  static void All(std::vector<Canvas*>& out);
  static void UpdateAllLayouts();
  // Lays out the canvases never laid out, or not since the screen or its safe area changed.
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
  bool _landscape = false;  // the shape of the layout being made
  bool _providing = false;
  int _providedOrder = 0;
  glm::vec2 _laidOutFor{0.0f};  // the screen size of the last layout
  Rect _laidOutArea;            // and the area it was laid out in
};

}  // namespace platform::ui
