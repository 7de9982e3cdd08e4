/*
 * Opens an OpenAL device and decides how each sound is held. Files above `longest_cached_seconds`
 * get a reader of their own and are streamed; shorter ones are decoded whole into buffers that
 * channels share through a small cache. Both ways of opening a device end in `adopt`, which makes
 * the context current, as the OpenAL calls of the channels and buffers need.
 */
#include "runtime/audio/openal_backend.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <AL/alc.h>  // The browser's OpenAL, over Web Audio, has no extensions.
#else
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#endif
#include <fcntl.h>
#include <unistd.h>

#include "runtime/audio/ogg_reader.hpp"
#include "runtime/audio/openal_channels.hpp"

namespace moss {
namespace {

constexpr double longest_cached_seconds = 3;
// Three seconds of 16-bit stereo at 44100 Hz take 529,200 bytes, so three such sounds fit and a
// fourth pushes one out.
constexpr std::size_t cache_limit_bytes = 2 << 20;

/// Hides what the system's sound libraries print while they search for a device.
class MutedErrorOutput {
 public:
  MutedErrorOutput() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    // Standard error has its own descriptor for the same target now, so this one is no longer
    // needed.
    close(nowhere);
  }
  ~MutedErrorOutput() {
    // Flushed before the switch back, so that text still buffered is hidden too.
    std::fflush(stderr);
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  // Initialised before the constructor's body runs, so it saves the real output before that is
  // replaced.
  int original_ = dup(STDERR_FILENO);
};

/// Calls one of the device pausing extension's functions, where the device has it. They are looked up by
/// name, since the browser's OpenAL declares none of its extensions.
void pause_extension(ALCdevice* device, const char* function) {
  using DeviceCall = void (*)(ALCdevice*);
  if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_FALSE) return;
  if (void* const found = alcGetProcAddress(device, function)) reinterpret_cast<DeviceCall>(found)(device);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_device() {
  // Lives until the return value is made, so it covers the creation of the context as well as the
  // opening of the device.
  const MutedErrorOutput muted;
  return adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_loopback() {
#ifdef __EMSCRIPTEN__
  return nullptr;
#else
  const MutedErrorOutput muted;
  return adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, loopback_rate, ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
#endif
}

// Takes over the device, and closes it if no context can be made.
std::unique_ptr<OpenAlBackend> OpenAlBackend::adopt(ALCdevice* device, std::vector<int> attributes) {
  if (!device) return nullptr;
#ifndef __EMSCRIPTEN__
  // Headphone simulation would only colour the sounds of a flat game.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
#endif
  // OpenAL reads the attributes as pairs up to a closing zero.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::~OpenAlBackend() {
  // Buffers are deleted while their context is still current; the context must then go before the
  // device can be closed.
  cache_.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlBackend::rest() {
  pause_extension(device_, "alcDevicePauseSOFT");
}

void OpenAlBackend::wake() {
  pause_extension(device_, "alcDeviceResumeSOFT");
}

std::unique_ptr<Channel> OpenAlBackend::open(const SoundFile& file, bool loop, double start_seconds) {
  if (file.seconds > longest_cached_seconds) {
    auto reader = OggReader::open(file.location);
    if (!reader) return nullptr;
    if (start_seconds > 0) reader->seek(start_seconds);
    return make_stream_channel(std::move(reader), loop);
  }
  auto samples = decoded(file);
  return samples ? make_buffer_channel(std::move(samples), loop, start_seconds) : nullptr;
}

std::vector<float> OpenAlBackend::render(int frame_count) {
  std::vector<float> samples(2 * frame_count);
#ifndef __EMSCRIPTEN__
  alcRenderSamplesSOFT(device_, samples.data(), frame_count);
#endif
  return samples;
}

std::shared_ptr<const SampleBuffer> OpenAlBackend::decoded(const SoundFile& file) {
  const auto cached = std::find_if(cache_.begin(), cache_.end(),
                                   [&](const CachedSound& sound) { return sound.name == file.name; });
  if (cached != cache_.end()) {
    // Splicing moves the entry without copying it, so `cached` stays valid for the next line.
    cache_.splice(cache_.begin(), cache_, cached);
    return cached->samples;
  }

  const auto reader = OggReader::open(file.location);
  if (!reader) return nullptr;
  auto samples = std::make_shared<const SampleBuffer>(*reader, reader->frames(), false);
  cache_.push_front({file.name, samples});
  cached_bytes_ += samples->bytes();
  // A channel that still plays a dropped sound keeps its samples through the shared pointer. A
  // sound larger than the whole limit empties the cache, itself included, but is still returned.
  while (cached_bytes_ > cache_limit_bytes) {
    cached_bytes_ -= cache_.back().samples->bytes();
    cache_.pop_back();
  }
  return samples;
}

}  // namespace moss
