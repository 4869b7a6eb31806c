/*
 * Lists the label in the current render registry while it is turned on, for BuildWorldOverlays to
 * read.
 */
#include "platform/render/world_label.h"

#include "platform/render/render_registry.h"

namespace platform {

void WorldLabel::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().labels, this); }
void WorldLabel::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().labels, this); }

}  // namespace platform
