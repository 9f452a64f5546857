/*
 * Manages the samples of a sound, decoded from an Ogg file or supplied by code. `Load` decodes at
 * once or through `AudioEngine::LoadLater`, and both ways end in `Finish`, which settles the
 * state. Length and rate come from the file header, read on first need and independent of loading.
 * With silent output nothing is decoded, yet a readable clip still counts as loaded.
 */
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEngine.h"

namespace Vessa::Engine {
namespace {

class OggFile {
public:
    explicit OggFile(const std::string& path) : _open(ov_fopen(path.c_str(), &_file) == 0) {}
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile() {
        if (_open) ov_clear(&_file);
    }

    // A negative result is an error code and counts as no samples.
    std::int64_t SampleCount() { return _open ? std::max<std::int64_t>(ov_pcm_total(&_file, -1), 0) : 0; }
    int Rate() { return _open ? static_cast<int>(ov_info(&_file, -1)->rate) : SAMPLE_RATE; }

    /// None when the file is missing or damaged.
    std::shared_ptr<const Samples> Decode() {
        if (SampleCount() == 0) return nullptr;
        auto samples = std::make_shared<Samples>(ov_info(&_file, -1)->channels, Rate());
        // The count is per channel: 44100 samples in stereo need 88200 values.
        samples->data.resize(static_cast<std::size_t>(SampleCount() * samples->channels));
        for (auto left = std::as_writable_bytes(std::span(samples->data)); !left.empty();) {
            // Asks for signed 16-bit values in the machine's byte order, at most 65536 bytes at a
            // time. `ov_read` may deliver less, so the loop advances by what it returns.
            const long read =
                ov_read(&_file, reinterpret_cast<char*>(left.data()),
                        static_cast<int>(std::min<std::size_t>(left.size(), 1 << 16)),
                        std::endian::native == std::endian::big, sizeof(std::int16_t), 1, nullptr);
            // An error or an early end discards everything, so a clip is never partly decoded.
            if (read <= 0) return nullptr;
            left = left.subspan(static_cast<std::size_t>(read));
        }
        return samples;
    }

private:
    // Must stay declared before `_open`, whose initializer opens the file into it.
    OggVorbis_File _file{};
    bool _open;
};

bool IsSilent() {
    return AudioEngine::Get().Output() == AudioOutput::silent;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::string file)
    : name(std::move(clipName)), _file(std::move(file)) {}

AudioClip::AudioClip(std::string clipName, Samples samples)
    : name(std::move(clipName)),
      _state(State::loaded),
      _sampleCount(static_cast<std::int64_t>(samples.data.size()) / samples.channels),
      _sampleRate(samples.rate) {
    // Moved here and not in the initializer list, where `_samples` would come before
    // `_sampleCount` and leave it an empty vector to count.
    _samples = std::make_shared<Samples>(std::move(samples));
}

void AudioClip::Load() {
    // A failed clip is not tried again until `Unload` resets it.
    if (_state != State::unloaded) return;
    if (!loadInBackground) return LoadNow();
    _state = State::loading;
    // The job gets copies and does not touch the clip, which may be gone by then. A result that
    // arrives after `Unload` is dropped by the state check.
    AudioEngine::Get().LoadLater(
        [file = _file, silent = IsSilent()] { return silent ? nullptr : OggFile(file).Decode(); },
        [clip = Handle(this)](std::shared_ptr<const Samples> samples) {
            if (clip && clip->_state == State::loading) clip->Finish(std::move(samples));
        });
}

void AudioClip::LoadNow() {
    Finish(IsSilent() ? nullptr : OggFile(_file).Decode());
}

void AudioClip::Finish(std::shared_ptr<const Samples> samples) {
    _samples = std::move(samples);
    _state = _samples || (IsSilent() && SampleCount() > 0) ? State::loaded : State::failed;
    if (_state == State::failed) Log::Warning("The sound {} cannot be read", _file);
}

void AudioClip::Unload() {
    // A clip made by code has no file to reload from, so it keeps its samples.
    if (_file.empty()) return;
    _samples.reset();
    _state = State::unloaded;
}

void AudioClip::ReadHeader() const {
    // -1 means not read yet. An unreadable file gives 0 and is not opened again for its header.
    if (_sampleCount >= 0) return;
    OggFile file(_file);
    _sampleCount = file.SampleCount();
    _sampleRate = file.Rate();
}

std::int64_t AudioClip::SampleCount() const {
    ReadHeader();
    return _sampleCount;
}

int AudioClip::SampleRate() const {
    ReadHeader();
    return _sampleRate;
}

}  // namespace Vessa::Engine
