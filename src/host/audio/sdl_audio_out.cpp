#include "host/audio/sdl_audio_out.h"

#include "host/audio/mixer.h"

#include <SDL.h>
#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace host {
namespace {

enum class Device { opening, open, missing };

/// About 23 ms a buffer: well inside a stalled frame, and quick to answer a touch.
constexpr int bufferFrames = 1024;
/// A voice delayed by less than this starts from its beginning; a later one skips what it missed.
constexpr auto lateness = std::chrono::milliseconds(100);

using Clock = std::chrono::steady_clock;

void hearNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                 ...) {}

/// ALSA's library writes to the standard error of its own accord when it finds no card, which is how a machine
/// with no sound at all looks: the app plays on in silence and says nothing of it. SDL loads the library as it
/// opens the device; loaded here first, the same library is shared and keeps the quiet handler.
void quietAlsa() {
    using Handler = decltype(&hearNothing);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW);
    if (library == nullptr)
        return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(hearNothing);
}

std::int64_t framesMissed(Clock::time_point started) {
    const auto late = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    return late < lateness ? 0 : late.count() * runtime::sampleRate / 1000000;
}

} // namespace

/// Everything the device thread and SDL's callback touch. It outlives the output when the device thread
/// is still stuck in opening the device as the app closes.
struct SdlAudioOut::Shared {
    struct Waiting {
        Voice voice;
        Clock::time_point started;
    };

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Device device = Device::opening;
    bool closing = false;
    std::map<VoiceId, Waiting> waiting;
    std::deque<VoiceId> toDecode;
    Mixer mixer;

    static void callback(void* self, Uint8* stream, int bytes) {
        auto& shared = *static_cast<Shared*>(self);
        std::lock_guard lock(shared.mutex);
        shared.mixer.render(reinterpret_cast<std::int16_t*>(stream), bytes / int(2 * sizeof(std::int16_t)));
    }

    /// The app uses SDL for sound alone, so SDL goes with the sound, leaving nothing behind.
    static void quitSdl() {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }

    SDL_AudioDeviceID open() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            quitSdl();
            return 0;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = runtime::sampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = bufferFrames;
        wanted.callback = callback;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
        if (id == 0)
            quitSdl();
        return id;
    }

    /// Hands waiting voices to the mixer as their samples are ready, until the output closes.
    void serve(std::unique_lock<std::mutex>& lock) {
        while (!closing) {
            if (toDecode.empty()) {
                changed.wait(lock);
                continue;
            }
            const VoiceId id = toDecode.front();
            toDecode.pop_front();
            const auto found = waiting.find(id);
            if (found == waiting.end())
                continue;
            const runtime::SoundPtr sound = found->second.voice.sound;
            lock.unlock();
            sound->samples();
            lock.lock();
            if (const auto ready = waiting.find(id); ready != waiting.end()) {
                mixer.start(id, ready->second.voice, framesMissed(ready->second.started));
                waiting.erase(ready);
            }
        }
    }

    static void run(const std::shared_ptr<Shared>& shared) {
        const SDL_AudioDeviceID id = shared->open();
        // SDL holds its device lock while it calls back, and the callback takes ours: never the other way round.
        if (id)
            SDL_PauseAudioDevice(id, 0);
        std::unique_lock lock(shared->mutex);
        shared->device = id ? Device::open : Device::missing;
        shared->changed.notify_all();
        if (!id) {
            shared->waiting.clear();
            shared->toDecode.clear();
            return;
        }
        shared->serve(lock);
        lock.unlock();
        SDL_CloseAudioDevice(id);
        quitSdl();
    }
};

SdlAudioOut::SdlAudioOut() : shared_(std::make_shared<Shared>()), deviceThread_(Shared::run, shared_) {}

SdlAudioOut::~SdlAudioOut() {
    std::unique_lock lock(shared_->mutex);
    shared_->closing = true;
    shared_->changed.notify_all();
    const bool stillOpening = shared_->device == Device::opening;
    lock.unlock();
    // An open device is closed before the output goes, so that no sound outlives it; one still being opened
    // is left to its thread, which closes it as soon as it comes.
    if (stillOpening)
        deviceThread_.detach();
    else
        deviceThread_.join();
}

void SdlAudioOut::start(VoiceId id, const Voice& voice) {
    if (!voice.sound)
        return;
    std::lock_guard lock(shared_->mutex);
    if (shared_->device == Device::missing)
        return;
    shared_->mixer.stop(id);
    shared_->waiting.insert_or_assign(id, Shared::Waiting{voice, Clock::now()});
    shared_->toDecode.push_back(id);
    shared_->changed.notify_all();
}

void SdlAudioOut::setMix(VoiceId id, runtime::Mix mix) {
    std::lock_guard lock(shared_->mutex);
    if (const auto found = shared_->waiting.find(id); found != shared_->waiting.end())
        found->second.voice.mix = mix;
    shared_->mixer.setMix(id, mix);
}

void SdlAudioOut::stop(VoiceId id) {
    std::lock_guard lock(shared_->mutex);
    shared_->waiting.erase(id);
    shared_->mixer.stop(id);
}

bool SdlAudioOut::waitForDevice(std::chrono::milliseconds patience) const {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait_for(lock, patience, [&] { return shared_->device != Device::opening; });
    return shared_->device == Device::open;
}

} // namespace host
