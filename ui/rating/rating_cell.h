#pragma once
// One row of the leaderboard: the rank ("#9777"), a flag and a nickname.
#include <string>

#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Client {

class RatingCell : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> number;
  platform::Ref<platform::ui::Image> flag;
  platform::Ref<platform::ui::Text> cellName;

  void SetNumber(int top);
  void SetCell(int top, const platform::Sprite* sprite, const std::string& name);
};

}  // namespace Client
