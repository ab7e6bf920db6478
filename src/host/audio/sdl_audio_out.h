#pragma once

#include "runtime/services/audio_out.h"

#include <chrono>
#include <memory>
#include <thread>

namespace host {

/// Sound out through SDL's audio alone. The device is opened on a thread of its own, since opening can
/// block for a long time, and voices are decoded there too. A voice that comes late, because its device or
/// its samples were not ready, joins where it would have been by then. With no device the app plays on in
/// silence.
class SdlAudioOut final : public runtime::AudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    void start(VoiceId id, const Voice& voice) override;
    void setMix(VoiceId id, runtime::Mix mix) override;
    void stop(VoiceId id) override;

    /// Whether a device is open, after waiting up to `patience` for the opening to end either way.
    bool waitForDevice(std::chrono::milliseconds patience) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread deviceThread_;
};

} // namespace host
