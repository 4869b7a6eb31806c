// The page's sound: a WebAudio context at the mixer's rate that pulls the mixer on the page's
// thread, between frames, so no lock is needed (platform/web/page_sound.js: an AudioWorklet, or
// the older script node where there is none). The first touch, click or key starts it.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/web/page.h"

namespace platform {

namespace {

Audio* g_opened = nullptr;  // the one audio whose context the page plays
std::array<int16_t, 4096> g_samples{};

}  // namespace

}  // namespace platform

// Called by the page's sound output: mixes `count` samples and returns where they are.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* kitbash_mix_audio(int count) {
  using platform::g_samples;
  count = count < 0 ? 0 : count > static_cast<int>(g_samples.size()) ? static_cast<int>(g_samples.size()) : count;
  if (platform::g_opened)
    platform::Audio::Callback(platform::g_opened, reinterpret_cast<unsigned char*>(g_samples.data()),
                              count * static_cast<int>(sizeof(int16_t)));
  else
    g_samples.fill(0);
  return g_samples.data();
}

namespace platform {

Audio::~Audio() {
  if (g_opened != this) return;
  g_opened = nullptr;
  EM_ASM({ Module.kitbashCloseSound(); });
}

bool Audio::OpenDevice(std::string* error) {
  if (_device) return true;
  if (g_opened) {
    if (error) *error = "no audio: the page plays another game's sound";
    return false;
  }
  if (!EM_ASM_INT({ return Module.kitbashOpenSound($0, $1) ? 1 : 0; }, kSampleRate, Mixer::kChunk)) {
    if (error) *error = "no audio: this browser has no WebAudio";
    return false;
  }
  g_opened = this;
  _device = 1;
  _mixer.SetMuted(_muted);
  return true;
}

void SuspendPageSound(bool suspended) {
  EM_ASM({ Module.kitbashSuspendSound(!!$0); }, suspended ? 1 : 0);
}

}  // namespace platform
