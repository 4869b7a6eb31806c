// The page's sound: a WebAudio context at the mixer's rate whose script node pulls the mixer
// on the page's thread, between frames, so no lock is needed. Browsers keep a new context
// suspended until the player touches the page; the first touch, click or key resumes it.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>

#include "platform/audio/audio.h"

namespace platform {

namespace {

Audio* g_opened = nullptr;  // the one audio whose context the page plays
std::array<int16_t, 4096> g_samples{};

}  // namespace

}  // namespace platform

// Called by the page's script node: mixes `count` samples and returns where they are.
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
  EM_ASM({
    if (Module.kitbashSound) Module.kitbashSound.context.close();
    Module.kitbashSound = null;
  });
}

bool Audio::OpenDevice(std::string* error) {
  if (_device) return true;
  if (g_opened) {
    if (error) *error = "no audio: the page plays another game's sound";
    return false;
  }
  int opened = EM_ASM_INT(
      {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return 0;
        var context;
        try {
          context = new Context({sampleRate: $0});
        } catch (error) {
          context = new Context();  // a browser without the rate option: resampled below
        }
        var step = $0 / context.sampleRate;  // mixer samples per output sample
        var node = context.createScriptProcessor($1, 0, 1);
        node.onaudioprocess = function(event) {
          var out = event.outputBuffer.getChannelData(0);
          var count = Math.floor((out.length - 1) * step) + 1;
          var first = _kitbash_mix_audio(count) >> 1;
          for (var i = 0; i < out.length; i++) out[i] = HEAP16[first + Math.floor(i * step)] / 32768;
        };
        node.connect(context.destination);
        var resume = function() {
          if (context.state === "suspended") context.resume();
        };
        document.addEventListener("touchend", resume, true);
        document.addEventListener("mousedown", resume, true);
        document.addEventListener("keydown", resume, true);
        Module.kitbashSound = ({context: context, node: node});  // parentheses: the macro splits at bare commas
        return 1;
      },
      kSampleRate, Mixer::kChunk);
  if (!opened) {
    if (error) *error = "no audio: this browser has no WebAudio";
    return false;
  }
  g_opened = this;
  _device = 1;
  _mixer.SetMuted(_muted);
  return true;
}

}  // namespace platform
