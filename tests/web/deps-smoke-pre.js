// node has no Web Audio and no page: just enough of both for SDL's browser audio driver to open a
// device (it asks the context's sample rate, makes a script processor and listens on the page for
// the first tap to resume the context; it looks for a microphone). Nothing is played.
if (typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() { this.sampleRate = 44100; this.state = 'running'; this.destination = {}; }
    createScriptProcessor() { return { connect() {}, disconnect() {}, onaudioprocess: null }; }
    resume() { return Promise.resolve(); }
    suspend() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
}
if (typeof navigator === 'undefined') globalThis.navigator = {};  // no microphone either
if (typeof document === 'undefined') {
  globalThis.document = { addEventListener() {}, removeEventListener() {}, getElementById() { return null; } };
}
