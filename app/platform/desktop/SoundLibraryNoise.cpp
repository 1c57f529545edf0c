#include "app/SoundLibraryNoise.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {

extern "C" void alsaComplaint(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    eng::Log::debug(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" + (function ? function : "") + "): " + text);
}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void quietSoundLibrary() {
    // SDL opens ALSA itself at run time; the same library, opened here first, takes the handler.
    // The game does not link ALSA: where it is missing there is nothing to quieten.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(alsaComplaint);
    // Kept open: the handler must stay while SDL uses the library.
}

}  // namespace app
