#pragma once
// What a dragged part card reports to the nearest handler above it.
namespace Client::Controllers {

class UiModelDragger;

class IUiModelDraggedDropHandler {
 public:
  virtual ~IUiModelDraggedDropHandler() = default;
  virtual void OnModelRectEnter(UiModelDragger* modelDragger) = 0;
  virtual void OnModelRectExit(UiModelDragger* modelDragger) = 0;
  virtual void OnDrop(UiModelDragger* modelDragger) = 0;
};

}  // namespace Client::Controllers
