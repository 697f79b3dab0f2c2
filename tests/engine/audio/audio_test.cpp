/*
 * Checks sound at two levels. The AudioSources tests run sources in a scene under a Driver, which
 * tells what was played, at which volume and with which errors. The SoundDevice tests open a real
 * output through SDL and, where its mix is recorded to a file, look for the sample levels that the
 * playing voices must add up to. Both use generated WAV files of one constant level, so that only
 * length and level matter.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/content.h"
#include "support/engine/driver.h"
#include "support/engine/scoped_environment.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// A stereo WAV file whose samples all stand at one level, so that a recording of the mix shows what was playing.
std::string FlatWave(float seconds, int16_t level) {
    // Copies a number's bytes as they lie in memory, so the argument's type sets the width of the
    // header field: 4 bytes for an int, 2 for an int16_t. WAV wants the low byte first, as
    // little-endian machines store it.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    std::string samples;
    for (int i = 0; i < 2 * static_cast<int>(seconds * 44100); ++i) samples += bytes(level);
    const auto size = static_cast<uint32_t>(samples.size());
    // The 36 counts the header bytes after the first size field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's own head. A frame is two samples of 2 bytes, hence the 4.
    return "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(16) + bytes(int16_t{1}) + bytes(int16_t{2}) + bytes(44100) +
           bytes(44100 * 4) + bytes(int16_t{4}) + bytes(int16_t{16}) + "data" + bytes(size) + samples;
}

class AudioSources : public testing::Test {
protected:
    AudioSource& MakeSource(std::string_view yaml) {
        // The files must exist before the prefab is instantiated. The tune lasts one second and
        // the click half a second, and both are silent.
        content.Write("sounds/tune.wav", FlatWave(1, 0));
        content.Write("sounds/click.wav", FlatWave(0.5f, 0));
        content.Write("templates/source.yaml", yaml);
        return Instantiate<AudioSource>(Prefab("source"));
    }

    TempContent content;
    Driver driver;
};

TEST_F(AudioSources, AClipLastsItsLengthAndOneShotsOutliveAStop) {
    AudioSource& source = MakeSource("AudioSource: {clip: tune}");
    source.Play();
    driver.Wait(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    driver.Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(SoundClip("click"));
    // An empty clip is passed over without an error, and the list of played sounds below has no
    // entry for it.
    source.PlayOneShot({});
    source.Stop();
    EXPECT_FALSE(driver.VolumeOf("tune"));
    EXPECT_TRUE(driver.VolumeOf("click"));
    EXPECT_THAT(driver.PlayedSounds(), ElementsAre("tune", "tune", "click"));

    source.PlayOneShot(SoundClip("absent"));
    EXPECT_THAT(driver.Errors(), ElementsAre("There is no sound 'absent'"));
}

TEST_F(AudioSources, ALoopFollowsItsSourceUntilThatIsDestroyed) {
    AudioSource& source = MakeSource(R"(
AudioSource: {clip: tune, loop: true, playOnStart: true}
Animator: {states: {Fade: {tracks: {AudioSource.volume: [[0, 1], [2, 0.25]]}}}}
)");
    // The fade ends after two seconds and its last value holds. The clip lasts only one, so a
    // volume after three seconds also proves the loop.
    driver.Wait(3);
    EXPECT_EQ(driver.VolumeOf("tune"), 0.25f);

    source.Clip = SoundClip("click");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(driver.VolumeOf("tune"));

    source.GetObject().SetActive(false);
    driver.Step();
    // A voice whose object is inactive plays on at volume 0. Once the object is destroyed there is
    // no volume at all.
    EXPECT_EQ(driver.VolumeOf("click"), 0);
    source.GetObject().Destroy();
    driver.Step();
    EXPECT_FALSE(driver.VolumeOf("click"));
}

TEST_F(AudioSources, APreparedClipNeedsItsFileNoMore) {
    AudioSource& source = MakeSource("AudioSource: {}");
    AudioSystem::Current().Prepare(std::array{SoundClip("click"), SoundClip("absent"), SoundClip()});
    std::filesystem::remove(content / "sounds/click.wav");

    source.PlayOneShot(SoundClip("click"));
    driver.Wait(0.4f);
    EXPECT_TRUE(driver.VolumeOf("click"));
    driver.Wait(0.2f);
    EXPECT_FALSE(driver.VolumeOf("click"));
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

std::set<int> LevelsIn(const std::string& recording) {
    const std::string bytes = ReadFile(recording).value_or("");
    // The extra element leaves room for an odd last byte, as the file may be read while it is
    // being written. It also puts level 0 into every result, so 0 is no use as a level to wait
    // for.
    std::vector<int16_t> samples(bytes.size() / 2 + 1);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return {samples.begin(), samples.end()};
}

TEST(SoundDevice, MixesMusicWithAnyNumberOfEffectsAtTheirVolumes) {
    const TempFolder folder;
    const std::string recording = folder / "mix.raw";
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment file("SDL_DISKAUDIOFILE", recording.c_str());
    const std::unique_ptr<AudioOutput> output = MakeDeviceOutput();
    // Looks every 20 milliseconds, for some 20 seconds at most. The whole recording is searched,
    // so a level once heard stays found, and each step of the test has to wait for a new one.
    const auto comesTo = [&](int level) {
        for (int tries = 0; tries < 1000 && !LevelsIn(recording).contains(level); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            output->Update();
        }
        return LevelsIn(recording).contains(level);
    };

    // The music's level of 4000 at a quarter of the volume comes to 1000.
    output->Start(1, folder.Write("music.wav", FlatWave(7, 4000)), true, 0.25f);
    EXPECT_TRUE(comesTo(1000));

    // Read ahead, an effect is played from memory.
    const std::string effect = folder.Write("effect.wav", FlatWave(0.1f, 7));
    output->Load(effect);
    std::filesystem::remove(effect);
    // Twenty looping voices of level 7 add 140 to the music's 1000, which is reached only when all
    // of them sound together.
    for (VoiceId voice = 2; voice < 22; ++voice) output->Start(voice, effect, true, 1);
    EXPECT_TRUE(comesTo(1140));

    output->SetVolume(1, 0.5f);
    EXPECT_TRUE(comesTo(2140));

    output->Start(22, folder.Write("broken.wav", "RIFF"), false, 1);
    output->Stop(1);
    // With the music stopped, just the twenty effects remain. The broken file adds nothing and its
    // voice does not count as playing.
    EXPECT_TRUE(comesTo(140));
    EXPECT_FALSE(output->IsPlaying(22));
}

TEST(SoundDevice, WithoutOneTheGamePlaysOnInSilence) {
    const TempFolder folder;
    // SDL has no driver of this name, so no device can be opened, yet a looping voice must still
    // count as playing.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "none");
    const std::unique_ptr<AudioOutput> output = MakeDeviceOutput();

    output->Start(1, folder.Write("music.wav", FlatWave(1, 0)), true, 1);
    output->Update();

    EXPECT_TRUE(output->IsPlaying(1));
}

}  // namespace
}  // namespace cinder
