/*
 * Plays nothing, but keeps time as if it did: a voice is stored with the game time at which its
 * clip would end. Start works that time out from the file's measured length, Update drops the
 * voices whose time has come, and IsPlaying only asks whether a voice is still stored.
 */
#include <SDL_rwops.h>

#include <cmath>
#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/clock.h"
#include "engine/base/content_cache.h"

namespace cinder {
namespace {

// The few bytes of a WAV file's header count as sound, which is near enough.
double MeasureSeconds(const std::string& file) {
    constexpr int BYTE_RATE_OFFSET = 28;
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return 0;
    SDL_RWseek(stream, BYTE_RATE_OFFSET, RW_SEEK_SET);
    const double bytesPerSecond = SDL_ReadLE32(stream);
    const auto bytes = static_cast<double>(SDL_RWsize(stream));
    SDL_RWclose(stream);
    // 176400 bytes at 88200 per second last 2 seconds; a rate of 0 gives 0, like a missing file.
    return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0;
}

class SilentOutput final : public AudioOutput {
public:
    void Load(const std::string& file) override { SecondsOf(file); }
    void Start(VoiceId voice, const std::string& file, bool loop, float) override {
        // Now never reaches HUGE_VAL, so Update leaves a looping voice alone.
        _endTimes[voice] = loop ? HUGE_VAL : Clock::Now() + SecondsOf(file);
    }
    void Stop(VoiceId voice) override { _endTimes.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override { return _endTimes.contains(voice); }
    void Update() override {
        // Even a clip of 0 seconds counts as playing until this runs.
        std::erase_if(_endTimes, [](const auto& entry) { return entry.second <= Clock::Now(); });
    }

private:
    double SecondsOf(const std::string& file) {
        return _seconds.Get(file, [&] { return MeasureSeconds(file); });
    }

    std::map<VoiceId, double> _endTimes;
    ContentCache<double> _seconds;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSilentOutput() {
    return std::make_unique<SilentOutput>();
}

}  // namespace cinder
