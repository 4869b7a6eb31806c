// The page's sound output. The game's mixer runs on the page's thread, between frames, so it
// needs no lock: an AudioWorklet (where the browser has one) asks for samples ahead of time and
// plays them on the audio thread; elsewhere a script node pulls them the older way. Browsers
// keep a new context suspended until the player touches the page: the first touch, click or
// key resumes it. Module.kitbashSound is {context, node}; node is null until it is connected.

// Runs in the audio thread's own scope: plays the samples the page sent, and asks for more
// whenever less than kAhead seconds are queued or on the way.
function kitbashSoundProcessor() {
  var kAhead = 0.09;  // as long as the script node's two buffers were: a frame's stall is not heard
  var kParts = 4;     // asked for in quarters of that
  class Output extends AudioWorkletProcessor {
    constructor() {
      super();
      this.ahead = Math.round(kAhead * sampleRate);
      this.part = Math.ceil(this.ahead / kParts);
      this.queue = [];
      this.offset = 0;  // samples of queue[0] played already
      this.queued = 0;
      this.asked = 0;
      this.port.onmessage = (event) => {
        var chunk = new Float32Array(event.data);
        this.queue.push(chunk);
        this.queued += chunk.length;
        this.asked -= chunk.length;
      };
    }
    process(inputs, outputs) {
      var out = outputs[0][0];
      var i = 0;
      while (i < out.length && this.queue.length) {
        var chunk = this.queue[0];
        var count = Math.min(out.length - i, chunk.length - this.offset);
        out.set(chunk.subarray(this.offset, this.offset + count), i);
        i += count;
        this.offset += count;
        this.queued -= count;
        if (this.offset === chunk.length) {
          this.queue.shift();
          this.offset = 0;
        }
      }
      out.fill(0, i);  // the page was too busy to answer in time: a moment of silence
      while (this.queued + this.asked < this.ahead) {
        this.asked += this.part;
        this.port.postMessage(this.part);
      }
      return true;
    }
  }
  registerProcessor("kitbash-output", Output);
}

// Opens the output at the mixer's rate (resampled where the browser cannot); false without
// WebAudio.
Module.kitbashOpenSound = function (rate, chunk) {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return false;
  var context;
  try {
    context = new Context({sampleRate: rate, latencyHint: "interactive"});
  } catch (error) {
    context = new Context();
  }
  var step = rate / context.sampleRate;  // mixer samples per output sample
  var sound = {context: context, node: null, suspended: false, wasRunning: false};
  Module.kitbashSound = sound;
  function mix(out) {
    var count = Math.floor((out.length - 1) * step) + 1;
    var first = _kitbash_mix_audio(count) >> 1;
    for (var i = 0; i < out.length; i++) out[i] = HEAP16[first + Math.floor(i * step)] / 32768;
  }
  function useScriptNode() {
    var node = context.createScriptProcessor(chunk, 0, 1);
    node.onaudioprocess = function (event) { mix(event.outputBuffer.getChannelData(0)); };
    node.connect(context.destination);
    sound.node = node;
  }
  if (context.audioWorklet && window.AudioWorkletNode) {
    var source = "(" + kitbashSoundProcessor + ")();";
    var url = URL.createObjectURL(new Blob([source], {type: "text/javascript"}));
    context.audioWorklet.addModule(url).then(function () {
      var node = new AudioWorkletNode(context, "kitbash-output",
                                      {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1]});
      node.port.onmessage = function (event) {
        var out = new Float32Array(event.data);
        mix(out);
        node.port.postMessage(out.buffer, [out.buffer]);
      };
      node.connect(context.destination);
      sound.node = node;
    }).catch(function (error) {
      console.warn("kitbash: sound through the older script node: " + error);
      useScriptNode();
    });
  } else {
    useScriptNode();
  }
  var resume = function () {
    if (context.state === "suspended" && !sound.suspended) context.resume();
  };
  document.addEventListener("touchend", resume, true);
  document.addEventListener("mousedown", resume, true);
  document.addEventListener("keydown", resume, true);
  return true;
};

// A hidden page is silent; shown again, it plays on if it played before.
Module.kitbashSuspendSound = function (suspended) {
  var sound = Module.kitbashSound;
  if (!sound || sound.suspended === suspended) return;
  sound.suspended = suspended;
  if (suspended) {
    sound.wasRunning = sound.context.state === "running";
    sound.context.suspend();
  } else if (sound.wasRunning) {
    sound.context.resume();
  }
};

Module.kitbashCloseSound = function () {
  if (Module.kitbashSound) Module.kitbashSound.context.close();
  Module.kitbashSound = null;
};
