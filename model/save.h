#pragma once

namespace Client {

// A configuration asset that loads from and saves to stored settings.
class ISave {
 public:
  virtual ~ISave() = default;
  virtual void Load() = 0;
  virtual void Save() = 0;
};

}  // namespace Client
