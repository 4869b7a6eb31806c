#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/ui/graphic.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/input_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_registry.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

float Canvas::scaleFactor() const {
  glm::vec2 screen = ScreenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
    return 1.0f;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::rect() const {
  glm::vec2 size = ScreenSize() / scaleFactor();
  return {-size * 0.5f, size};
}

Frame Canvas::frame() const {
  float scale = scaleFactor();
  return {rect(), Affine2::Translation(ScreenSize() * 0.5f) * Affine2::Scale(glm::vec2(scale))};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const { return frame().toScreen.Inverse().Apply(screenPoint); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const { return frame().toScreen.Apply(canvasPoint); }

void Canvas::Awake() { Registry().canvases.emplace_back(this); }

void Canvas::OnDestroy() {
  auto& list = Registry().canvases;
  std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> result;
  for (const Ref<Canvas>& c : Registry().canvases)
    if (c && c->isActiveAndEnabled()) result.push_back(c.get());
  std::stable_sort(result.begin(), result.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return result;
}

void Canvas::UpdateAllLayouts() {
  for (Canvas* canvas : All()) canvas->UpdateLayout();
}

void Canvas::UpdateLayout() {
  _entries.clear();
  _groups.clear();
  SceneObject* owner = sceneObject();
  Frame root = frame();
  float scale = scaleFactor();
  glm::vec2 centre = ScreenSize() * 0.5f;
  owner->setLocalPosition({centre.x, centre.y, owner->localPosition().z});
  owner->setLocalScale(glm::vec3(scale));
  owner->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  int groupNode = PushGroups(*owner, -1);
  AddGraphics(*owner, root, groupNode);
  Visit(*owner, root, groupNode);
}

void Canvas::Visit(SceneObject& object, const Frame& frame, int groupNode) {
  std::vector<HorizontalLayoutGroup::Slot> slots;
  if (const auto* row = object.GetComponent<HorizontalLayoutGroup>(); row && row->enabled())
    row->Arrange(frame.rect, slots);
  size_t nextSlot = 0;

  for (int i = 0; i < object.childCount(); ++i) {
    SceneObject* child = object.child(i);
    if (!child->activeSelf()) continue;
    // One walk over the child's components sorts out what the layout needs of them.
    RectTransform* rt = nullptr;
    int childGroups = groupNode;
    size_t firstGraphic = _scratch.size();
    for (int k = 0; k < child->componentCount(); ++k) {
      Component* c = child->component(k);
      const std::type_info& type = typeid(*c);
      if (type == typeid(RectTransform)) {
        rt = static_cast<RectTransform*>(c);
      } else if (type == typeid(InputGroup)) {
        _groups.push_back({Ref<InputGroup>(static_cast<InputGroup*>(c)), childGroups});
        childGroups = static_cast<int>(_groups.size()) - 1;
      } else if (type != typeid(HorizontalLayoutGroup)) {
        if (auto* graphic = dynamic_cast<Graphic*>(c)) _scratch.push_back(graphic);
      }
    }

    ChildPlacement placed;
    if (nextSlot < slots.size() && slots[nextSlot].child == child) {
      placed = {slots[nextSlot].rect, slots[nextSlot].localPosition};
      ++nextSlot;
    } else if (rt) {
      RectTransform::Placement p = rt->PlaceIn(frame.rect);
      placed = {p.rect, p.localPosition};
    } else {
      placed = PlaceChild(frame, *child);
    }
    if (rt) child->setLocalPosition({placed.localPosition.x, placed.localPosition.y, child->localPosition().z});
    Frame childFrame = ChildFrame(frame, *child, placed.rect, placed.localPosition);

    for (size_t g = firstGraphic; g < _scratch.size(); ++g) AddGraphic(_scratch[g], childFrame, childGroups);
    _scratch.resize(firstGraphic);
    Visit(*child, childFrame, childGroups);
  }
}

void Canvas::AddGraphics(SceneObject& object, const Frame& frame, int groupNode) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (auto* graphic = dynamic_cast<Graphic*>(object.component(i))) AddGraphic(graphic, frame, groupNode);
}

void Canvas::AddGraphic(Graphic* graphic, const Frame& frame, int groupNode) {
  if (!graphic->enabled()) return;
  graphic->_rect = frame.rect;
  graphic->_toScreen = frame.toScreen;
  graphic->_fromScreen = frame.toScreen.Inverse();
  graphic->_depth = static_cast<int>(_entries.size());
  graphic->_canvas = this;
  _entries.push_back({Ref<Graphic>(graphic), groupNode});
}

int Canvas::PushGroups(const SceneObject& object, int groupNode) {
  for (int i = 0; i < object.componentCount(); ++i) {
    auto* group = dynamic_cast<InputGroup*>(object.component(i));
    if (!group) continue;
    _groups.push_back({Ref<InputGroup>(group), groupNode});
    groupNode = static_cast<int>(_groups.size()) - 1;
  }
  return groupNode;
}

bool Canvas::Touchable(int groupNode) const {
  for (int n = groupNode; n >= 0; n = _groups[n].parent) {
    const InputGroup* group = _groups[n].group.get();
    if (!group || !group->enabled()) continue;
    if (!group->blocksTouches) return false;
    if (group->ignoreParentGroups) return true;
  }
  return true;
}

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> result;
  result.reserve(_entries.size());
  for (const Entry& entry : _entries) {
    Graphic* graphic = entry.graphic.get();
    if (graphic && graphic->isActiveAndEnabled()) result.push_back(graphic);
  }
  return result;
}

void Canvas::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    Graphic* graphic = it->graphic.get();
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    if (!graphic->ContainsScreenPoint(screenPoint)) continue;
    if (!Touchable(it->groupNode)) continue;
    results.push_back({graphic->sceneObject(), graphic, this, graphic->depth(), screenPoint});
  }
}

}  // namespace platform::ui
