/*
 * Builds each interface object by creating a scene object, attaching one component and returning
 * that component rather than the object.
 */
#include "platform/ui/ui_factory.h"

#include "platform/engine_calls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"

namespace platform::ui {

Canvas* CreateCanvas(const std::string& name) { return CreateObject(name)->Attach<Canvas>(); }

PointerRouter* CreatePointerRouter(const std::string& name) { return CreateObject(name)->Attach<PointerRouter>(); }

RectLayout* CreateRect(const std::string& name, SceneObject* parent, const RectPlacement& placement) {
  auto* rt = CreateObject(name, parent)->Attach<RectLayout>();
  // Replaces the defaults the freshly attached layout starts with.
  rt->Place(placement);
  return rt;
}

}  // namespace platform::ui
