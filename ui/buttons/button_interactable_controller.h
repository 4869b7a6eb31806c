#pragma once
// Greys a button while it cannot be used: too little money for its price, a running
// cooldown, or an added checker that says no. Only the look changes; the button stays
// pressable, so its action checks its own condition again.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/image.h"

namespace Client {
class Money;
}

namespace Client::Ui::Controller {

class ButtonInteractableController : public platform::Component {
 public:
  struct RenderUpdater {
    platform::UiMaterial _grayscaleMaterial = platform::UiMaterial::Greyscale;
    platform::Ref<platform::ui::Image> _image;

    void SetActive(bool value) {
      if (_image) _image->setMaterial(value ? platform::UiMaterial::Default : _grayscaleMaterial);
    }
  };

  class IChecker {
   public:
    virtual ~IChecker() = default;
    virtual void Attach(platform::SceneObject* button) = 0;
    virtual bool canShow() const = 0;
  };

  // Authored.
  RenderUpdater _renderUpdater;
  bool _checkMoney = false;
  int _moneyValue = 0;
  bool useCooldown = false;
  float cooldown = 0.0f;

  ButtonInteractableController() { _controllers.reserve(4); }

  void setUseMoney(bool value) { _checkMoney = value; }
  void setMoneyValue(int value) { _moneyValue = value; }
  ButtonInteractableController* SetUseMoney(int amount) {
    _checkMoney = true;
    _moneyValue = amount;
    return this;
  }

  template <class T>
  T* AddChecker() {
    auto checker = std::make_unique<T>();
    T* raw = checker.get();
    raw->Attach(sceneObject());
    _controllers.push_back(std::move(checker));
    return raw;
  }
  template <class T>
  T* GetChecker() const {
    for (const auto& checker : _controllers)
      if (auto* match = dynamic_cast<T*>(checker.get())) return match;
    return nullptr;
  }
  void ClearCheckers() { _controllers.clear(); }

  // The look shown last (true: available).
  bool shownAvailable() const { return _cacheState; }

 protected:
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  Money* _money = nullptr;
  bool _cacheState = false;
  bool _needInit = true;
  std::vector<std::unique_ptr<IChecker>> _controllers;
};

}  // namespace Client::Ui::Controller
