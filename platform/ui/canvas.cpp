/*
 * Flattens a tree of scene objects into a list of placed graphics, then draws and hit-tests from
 * that list. UpdateLayout sets the root frame from the screen and safe area, and Visit walks down
 * from it, filling _entries, _groups and _clips. Entries name their group and clip by index, so
 * the three lists are only valid together and are rebuilt together. BuildUi makes a fresh layout
 * and draws it front to end, while HitTest, graphics and drawn read whatever the last layout left.
 * The static functions reach the canvases through a shared registry.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <typeinfo>

#include "platform/ui/graphic.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/input_group.h"
#include "platform/ui/landscape_placement.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_registry.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

namespace {

// The safe area cut to the widest shape laid out, centred in it, in interface points.
Rect LaidOutArea() {
  Rect safe = SafeArea();
  glm::vec2 size = safe.size;
  // Only the longer side can exceed this limit: a safe area of 1080x2700 has a limit of 2520, so
  // 90 points are left out at each end.
  float limit = std::min(size.x, size.y) * Canvas::kWidestShape;
  if (size.x > limit) size.x = limit;
  if (size.y > limit) size.y = limit;
  return {safe.center() - size * 0.5f, size};
}

float ScaleFor(glm::vec2 design) {
  glm::vec2 area = LaidOutArea().size;
  if (design.x <= 0.0f || design.y <= 0.0f) return 1.0f;
  // Turns the design to the area's orientation first. An area of 2400x1080 with a 1080x1920 design
  // compares against 1920x1080 and gives min(1.25, 1) = 1.
  if ((area.x > area.y) != (design.x > design.y)) design = {design.y, design.x};
  return std::min(area.x / design.x, area.y / design.y);
}

}  // namespace

float Canvas::scaleFactor() const { return ScaleFor(designSize); }

float Canvas::ReferenceScale() { return ScaleFor({1080.0f, 1920.0f}); }

Rect Canvas::rect() const {
  float scale = scaleFactor();
  Rect area = LaidOutArea();
  // Measured from the screen's centre, not the safe area's. On a 1080x2400 screen whose safe area
  // starts at y 100 and is 2300 high, the scale is 1 and the rectangle starts at (-540, -1100).
  return {(area.min - ScreenSize() * 0.5f) / scale, area.size / scale};
}

Rect Canvas::screenRect() const {
  glm::vec2 size = ScreenSize() / scaleFactor();
  return {-size * 0.5f, size};
}

bool Canvas::landscape() {
  glm::vec2 area = LaidOutArea().size;
  return area.x > area.y;
}

Frame Canvas::frame() const {
  float scale = scaleFactor();
  return {rect(), Affine2::Translation(ScreenSize() * 0.5f) * Affine2::Scale(glm::vec2(scale))};
}

glm::vec2 Canvas::InterfaceToCanvas(glm::vec2 point) const { return frame().toInterface.Inverse().Apply(point); }

glm::vec2 Canvas::CanvasToInterface(glm::vec2 canvasPoint) const { return frame().toInterface.Apply(canvasPoint); }

void Canvas::OnCreate() { Registry().canvases.emplace_back(this); }

void Canvas::OnTurnOn() {
  UiOverlays::Add(this, drawOrder);
  _providing = true;
  // Remembered so that UpdateLayout can notice a drawOrder changed while the canvas is on.
  _providedOrder = drawOrder;
}

void Canvas::OnTurnOff() {
  UiOverlays::Remove(this);
  _providing = false;
}

void Canvas::OnTeardown() {
  auto& list = Registry().canvases;
  // Entries whose canvas is already gone are swept out along with this one.
  std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::All(std::vector<Canvas*>& out) {
  out.clear();
  // Inserted in order, equal orders kept as registered: a sort would want a buffer each time.
  auto byOrder = [](const Canvas* a, const Canvas* b) { return a->drawOrder < b->drawOrder; };
  // upper_bound inserts after equal orders: canvases registered with orders 0, 5, 0 come out as
  // first, third, second.
  for (const Ref<Canvas>& c : Registry().canvases)
    if (c && c->isRunning()) out.insert(std::upper_bound(out.begin(), out.end(), c.get(), byOrder), c.get());
}

void Canvas::UpdateAllLayouts() {
  // Layouts do not depend on each other, so no sorted copy is needed.
  for (const Ref<Canvas>& c : Registry().canvases)
    if (c && c->isRunning()) c->UpdateLayout();
}

// A canvas never laid out still has a zero _laidOutFor, which differs from any real screen size.
// The area is compared too, since the safe area can change while the screen size stays. Changes
// within the tree are not noticed here.
void Canvas::UpdateStaleLayouts() {
  Rect area = LaidOutArea();
  glm::vec2 screen = ScreenSize();
  for (const Ref<Canvas>& c : Registry().canvases)
    if (c && c->isRunning() && (c->_laidOutFor != screen || c->_laidOutArea.min != area.min || c->_laidOutArea.size != area.size))
      c->UpdateLayout();
}

void Canvas::UpdateLayout() {
  _laidOutFor = ScreenSize();
  _laidOutArea = LaidOutArea();
  _landscape = landscape();
  if (_providing && _providedOrder != drawOrder) {
    UiOverlays::Add(this, drawOrder);
    _providedOrder = drawOrder;
  }
  _entries.clear();
  _groups.clear();
  _clips.clear();
  // Clearing a vector keeps its capacity, so a different capacity after the visit means the list
  // had to grow. With 20 graphics listed, the new reserve is 48.
  size_t room = _entries.capacity();
  size_t scratchRoom = _scratch.capacity();
  SceneObject* owner = sceneObject();
  Frame root = frame();
  float scale = scaleFactor();
  glm::vec2 centre = ScreenSize() * 0.5f;
  // The root's transform is overwritten at every layout, except for its z, so a position, scale or
  // rotation set on it elsewhere does not last.
  owner->setLocalPosition({centre.x, centre.y, owner->localPosition().z});
  owner->setLocalScale(glm::vec3(scale));
  owner->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Groups on the canvas's own object start the chain that everything below inherits. Its own
  // graphics are added before its mask is pushed, so that mask cuts the children only.
  Scope scope{PushGroups(*owner, -1), -1};
  AddGraphics(*owner, root, scope);
  if (const RectMask* mask = owner->Get<RectMask>(); mask && mask->enabled()) scope.clip = PushClip(root, -1);
  Visit(*owner, owner->Get<RowLayout>(), root, scope);
  // From the first layout on, and whenever the list had to grow, it keeps room for as many
  // graphics again and a few: those lighting up later in play (touch rings on an empty canvas,
  // a button coming ready) then take no heap.
  if (room == 0 || _entries.capacity() != room) _entries.reserve(_entries.size() * 2 + 8);
  // The same for the graphics gathered while a level of the tree is visited.
  if (scratchRoom == 0 || _scratch.capacity() != scratchRoom) _scratch.reserve(_scratch.capacity() * 2 + 8);
}

void Canvas::Visit(SceneObject& object, const RowLayout* row, const Frame& frame, Scope scope) {
  // A row's slots go to a list kept for its depth, so laying rows out allocates nothing.
  bool arranged = row && row->enabled();
  // Rows inside this one see a higher _rowDepth and use another list, so these slots survive the
  // recursion.
  size_t rowList = _rowDepth;
  if (arranged) {
    if (_rowSlots.size() <= rowList) _rowSlots.resize(rowList + 1);
    row->Arrange(frame.rect, _rowSlots[rowList]);
    ++_rowDepth;
  }
  size_t slotCount = arranged ? _rowSlots[rowList].size() : 0;
  size_t nextSlot = 0;

  for (int i = 0; i < object.childCount(); ++i) {
    SceneObject* child = object.child(i);
    // An object that is off is skipped with everything below it.
    if (!child->isOn()) continue;
    // One walk over the child's components sorts out what the layout needs of them. The
    // types are told apart by their type records' addresses: one program has one record per
    // type, and comparing records by their names costs a string comparison per miss.
    RectLayout* rt = nullptr;
    const RowLayout* childRow = nullptr;
    LandscapePlacement* shaped = nullptr;
    bool masks = false;
    Scope own = scope;
    // Graphics wait in _scratch until every component has been seen, because the frame they need
    // depends on components that may come after them. This index marks where the child's own
    // begin.
    size_t firstGraphic = _scratch.size();
    for (int k = 0; k < child->componentCount(); ++k) {
      Component* c = child->component(k);
      const std::type_info* type = &typeid(*c);
      if (type == &typeid(RectLayout)) {
        rt = static_cast<RectLayout*>(c);
      } else if (type == &typeid(InputGroup)) {
        // Each group points to the one before it, so several on one object form a chain with the
        // last as the innermost.
        _groups.push_back({Ref<InputGroup>(static_cast<InputGroup*>(c)), own.groupNode});
        own.groupNode = static_cast<int>(_groups.size()) - 1;
      } else if (type == &typeid(RectMask)) {
        masks = c->enabled();
      } else if (type == &typeid(LandscapePlacement)) {
        shaped = static_cast<LandscapePlacement*>(c);
      } else if (type == &typeid(RowLayout)) {
        // With several row layouts on one object the first counts, even when it is disabled.
        if (!childRow) childRow = static_cast<const RowLayout*>(c);
      } else if (auto* graphic = FastCast<Graphic>(c)) {
        _scratch.push_back(graphic);
      }
    }

    // Runs before the placement below, which reads the same rectangle.
    if (shaped && rt) shaped->Apply(*rt, _landscape);
    ChildPlacement placed;
    // Slots are matched in sibling order, and nextSlot moves on only at a match. A child without a
    // slot falls through to its own placement; a slot that matches no later child would hold back
    // all those after it.
    if (nextSlot < slotCount && _rowSlots[rowList][nextSlot].child == child) {
      // Read by index: a row further down may grow the kept lists.
      const RowLayout::Slot& slot = _rowSlots[rowList][nextSlot];
      placed = {slot.rect, slot.localPosition};
      ++nextSlot;
    } else if (rt) {
      RectLayout::Placement p = rt->PlaceIn(AnchorArea(frame, *rt));
      placed = {p.rect, p.localPosition};
    } else {
      // As PlaceChild places a child with no rectangle of its own.
      glm::vec2 p(child->localPosition());
      // The parent's rectangle seen from the child's origin: with a parent minimum of (-540, -960)
      // and a child at (100, 0), it starts at (-640, -960).
      placed = {Rect{frame.rect.min - p, frame.rect.size}, p};
    }
    if (rt) child->setLocalPosition({placed.localPosition.x, placed.localPosition.y, child->localPosition().z});
    Frame childFrame = ChildFrame(frame, *child, placed.rect, placed.localPosition);

    // The clip is still the one inherited from above: a mask is pushed only afterwards, so it cuts
    // what lies below its object and not the object's own graphics.
    for (size_t g = firstGraphic; g < _scratch.size(); ++g) AddGraphic(_scratch[g], childFrame, own);
    _scratch.resize(firstGraphic);
    if (masks) own.clip = PushClip(childFrame, own.clip);
    Visit(*child, childRow, childFrame, own);
  }
  // Frees this depth's list for the next row at the same level.
  if (arranged) --_rowDepth;
}

void Canvas::AddGraphics(SceneObject& object, const Frame& frame, Scope scope) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (auto* graphic = FastCast<Graphic>(object.component(i))) AddGraphic(graphic, frame, scope);
}

void Canvas::AddGraphic(Graphic* graphic, const Frame& frame, Scope scope) {
  // A disabled graphic gets no entry and keeps the rectangle and depth of an earlier layout.
  if (!graphic->enabled()) return;
  graphic->_rect = frame.rect;
  graphic->_toInterface = frame.toInterface;
  graphic->_fromInterface = frame.toInterface.Inverse();
  // The depth is the index the entry is about to get, so a higher depth is drawn later and lies in
  // front.
  graphic->_depth = static_cast<int>(_entries.size());
  graphic->_canvas = this;
  _entries.push_back({Ref<Graphic>(graphic), scope.groupNode, scope.clip});
}

int Canvas::PushGroups(const SceneObject& object, int groupNode) {
  for (int i = 0; i < object.componentCount(); ++i) {
    auto* group = FastCast<InputGroup>(object.component(i));
    if (!group) continue;
    _groups.push_back({Ref<InputGroup>(group), groupNode});
    groupNode = static_cast<int>(_groups.size()) - 1;
  }
  return groupNode;
}

// Clips are upright boxes around the mask's four corners, so a 100x100 mask turned by 45 degrees
// cuts to a box about 141 across. Intersecting with the parent here makes each stored clip
// complete by itself.
int Canvas::PushClip(const Frame& frame, int parentClip) {
  std::array<glm::vec2, 4> corners = WindowQuad(PlacedCorners(frame.rect, frame.toInterface));
  glm::vec2 lo = corners[0], hi = corners[0];
  for (glm::vec2 c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  UiRect clip = UiRect::FromMinMax(lo, hi);
  if (parentClip >= 0) clip = clip.Intersect(_clips[parentClip]);
  _clips.push_back(clip);
  return static_cast<int>(_clips.size()) - 1;
}

// Walks from the innermost group outwards, skipping groups that are gone or disabled. The first
// that does not let touches through decides, and blocksTouches is tested before ignoreOuterGroups:
// an enabled inner group with both set stays touchable inside an outer one that refuses touches.
bool Canvas::Touchable(int groupNode) const {
  for (int n = groupNode; n >= 0; n = _groups[n].parent) {
    const InputGroup* group = _groups[n].group.get();
    if (!group || !group->enabled()) continue;
    if (!group->blocksTouches) return false;
    if (group->ignoreOuterGroups) return true;
  }
  return true;
}

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> result;
  result.reserve(_entries.size());
  for (const Entry& entry : _entries) {
    // The list may be older than the tree: a graphic destroyed or turned off since the layout is
    // passed over.
    Graphic* graphic = entry.graphic.get();
    if (graphic && graphic->isRunning()) result.push_back(graphic);
  }
  return result;
}

std::vector<Canvas::Drawn> Canvas::drawn() const {
  std::vector<Drawn> result;
  for (const Entry& entry : _entries) {
    Graphic* graphic = entry.graphic.get();
    if (!graphic || !graphic->isRunning()) continue;
    std::optional<UiRect> clip;
    if (entry.clip >= 0) clip = _clips[entry.clip];
    // Group flags are read now, so a change to them counts without a new layout.
    result.push_back({graphic, clip, Touchable(entry.groupNode)});
  }
  return result;
}

void Canvas::HitTest(glm::vec2 point, std::vector<PointerHit>& results) {
  // Clips are kept in window pixels while graphics are tested in interface points, so both forms
  // of the point are needed.
  glm::vec2 windowPoint = WindowPointFromInterface(point);
  // Last drawn is frontmost, hence the reverse walk.
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    Graphic* graphic = it->graphic.get();
    if (!graphic || !graphic->hittable || !graphic->isRunning()) continue;
    if (!graphic->ContainsPoint(point)) continue;
    if (it->clip >= 0 && !_clips[it->clip].Contains(windowPoint)) continue;
    if (!Touchable(it->groupNode)) continue;
    results.push_back({graphic->sceneObject(), graphic, this, graphic->depth(), point});
  }
}

void Canvas::BuildUi(UiDrawList& list, glm::vec2) {
  UpdateLayout();
  // At most one clip is open at a time, which is enough because each is already cut by its
  // parents. Entries with clips -1, 0, 0, -1 cause one push and one pop.
  int openClip = -1;
  for (const Entry& entry : _entries) {
    Graphic* graphic = entry.graphic.get();
    if (!graphic || !graphic->isRunning()) continue;
    if (entry.clip != openClip) {
      if (openClip >= 0) list.PopClip();
      if (entry.clip >= 0) list.PushClip(_clips[entry.clip]);
      openClip = entry.clip;
    }
    graphic->Draw(list);
  }
  // Closes the clip of the last graphic drawn, leaving pushes and pops balanced for whatever uses
  // the list next.
  if (openClip >= 0) list.PopClip();
}

}  // namespace platform::ui
