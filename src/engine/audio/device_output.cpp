#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace cinder {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
// A larger file is music: it is read beside the frame loop, and kept only while it plays.
constexpr uintmax_t LARGEST_EFFECT_BYTES = 1 << 20;

// One file's samples, which may still be on their way.
class Samples {
public:
    explicit Samples(const std::string& file) {
        std::error_code unknownIsLarge;
        _isLarge = std::filesystem::file_size(file, unknownIsLarge) > LARGEST_EFFECT_BYTES;
        _chunk = std::async(_isLarge ? std::launch::async : std::launch::deferred,
                            [file] { return Mix_LoadWAV(file.c_str()); });
    }
    ~Samples() { Mix_FreeChunk(Chunk()); }
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;

    bool IsLarge() const { return _isLarge; }
    bool IsReady() const { return _chunk.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }
    // Null when the file is no sound.
    Mix_Chunk* Chunk() const { return _chunk.get(); }

private:
    bool _isLarge;
    std::shared_future<Mix_Chunk*> _chunk;
};

// Every voice has a mixer channel of its own, so that no effect cuts off another or the music.
class DeviceOutput final : public AudioOutput {
public:
    ~DeviceOutput() override {
        Mix_HaltChannel(-1);
        _samples.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Music goes on loading beside the frames, as it would when it starts.
    void Load(const std::string& file) override {
        const Samples& samples = _samples.try_emplace(file, file).first->second;
        if (!samples.IsLarge()) samples.Chunk();
    }

    void Start(VoiceId id, const std::string& file, bool loop, float volume) override {
        _samples.try_emplace(file, file);
        PlayIfLoaded(_voices[id] = {file, loop, volume});
    }

    void Stop(VoiceId id) override {
        const auto found = _voices.find(id);
        if (found == _voices.end()) return;
        if (found->second.channel) Mix_HaltChannel(*found->second.channel);
        _voices.erase(found);
    }

    void SetVolume(VoiceId id, float volume) override {
        const auto found = _voices.find(id);
        if (found == _voices.end()) return;
        found->second.volume = volume;
        ApplyVolume(found->second);
    }

    bool IsPlaying(VoiceId id) const override { return _voices.contains(id); }

    void Update() override {
        for (auto& [id, voice] : _voices) PlayIfLoaded(voice);
        std::erase_if(_voices,
                      [](const auto& entry) { return entry.second.channel && !Mix_Playing(*entry.second.channel); });
        std::erase_if(_samples, [this](const auto& entry) {
            return entry.second.IsLarge() && entry.second.IsReady() && !IsInUse(entry.first);
        });
    }

private:
    struct Voice {
        std::string file;
        bool loop = false;
        float volume = 1;
        std::optional<int> channel;  // none while the file loads
    };

    static void ApplyVolume(const Voice& voice) {
        if (voice.channel) Mix_Volume(*voice.channel, static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
    }

    void PlayIfLoaded(Voice& voice) {
        const Samples& samples = _samples.at(voice.file);
        if (voice.channel || !samples.IsReady()) return;
        voice.channel = FreeChannel();
        ApplyVolume(voice);
        if (Mix_PlayChannel(*voice.channel, samples.Chunk(), voice.loop ? -1 : 0) < 0) {
            Log::Warning("{} cannot be played", voice.file);
        }
    }

    int FreeChannel() const {
        int channel = 0;
        while (std::ranges::any_of(_voices, [&](const auto& entry) { return entry.second.channel == channel; })) {
            ++channel;
        }
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * channel);
        return channel;
    }

    bool IsInUse(const std::string& file) const {
        return std::ranges::any_of(_voices, [&](const auto& entry) { return entry.second.file == file; });
    }

    std::map<std::string, Samples> _samples;
    std::map<VoiceId, Voice> _voices;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceOutput() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The device may not choose another format: SDL then converts the mix, and no file has to be resampled.
    if (hasDriver && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0) {
        return std::make_unique<DeviceOutput>();
    }
    Log::Warning("There is no sound device, so the game runs silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return MakeSilentOutput();
}

}  // namespace cinder
