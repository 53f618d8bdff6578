// The countdown's beeps through Qt Multimedia: a pull source that hands the audio device the
// beep track frame by frame, and the sink that plays it.
//
// Each beep is placed at its sample in the stream (BeepTrack), not by a timer of the event loop:
// once the stream start is known, a beep sounds on time however busy the window is. The stream
// start is the instant the output took frame 0, taken from QAudioSink::processedUSecs() (the audio
// the device has processed since start()): the first time the sink reports any, frame 0 was taken
// at now - processedUSecs(). Until then the start of the sink stands in for it (frame 0 cannot be
// taken before the sink starts).
//
// A sample taken by the output is heard one output latency later (the device's buffer), so each
// beep is written that much earlier in the stream, and is heard at its instant. The latency comes
// from a source that tests replace; the sink's own is how far its played position has come to
// lag the stream start of its first report: a sink counts its output latency in its played audio
// only once it has measured it, after playing a while.
#pragma once

#include <QIODevice>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "timing/countdown.h"

class QAudioSink;

namespace app {

// The stream the audio device pulls: mono or interleaved 16-bit frames of the beep track, silence
// before the first beep and between beeps, and silence while there is no schedule or it is muted.
// The device may read it on its own thread; the window sets the schedule on the GUI thread.
class BeepSource : public QIODevice {
  Q_OBJECT

 public:
  BeepSource(int sampleRate, int channels, QObject* parent = nullptr);

  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }
  int bytesPerFrame() const { return channels_ * 2; }
  // The next frame handed out: frames before it have gone to the device.
  int64_t nextFrame() const;

  // The beeps of `schedule` (null: none) on the stream whose frame 0 the output takes at
  // streamStartUs and plays latencyUs later: a beep due at T is written at the sample of T -
  // latencyUs. New phases give a new schedule on the same stream start; the frames already handed
  // out stay.
  void SetSchedule(std::shared_ptr<const engine::CountdownSchedule> schedule);
  void SetStreamStart(int64_t streamStartUs);
  int64_t streamStartUs() const;
  void SetOutputLatency(int64_t latencyUs);
  int64_t outputLatencyUs() const;
  void SetMuted(bool muted);
  // The beeps' first frames in the stream, as they are placed now.
  std::vector<int64_t> onsets() const;

  bool isSequential() const override { return true; }
  // Always plenty: the stream never ends while it is open.
  qint64 bytesAvailable() const override { return (qint64{1} << 30) + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 maxlen) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  void Rebuild();  // mutex held
  // Under the mutex: sets one of the times and rebuilds the beeps, or reads one.
  void SetAndRebuild(int64_t& field, int64_t value);
  int64_t Read(const int64_t& field) const;

  const int rate_, channels_;
  mutable std::mutex mutex_;
  std::shared_ptr<const engine::CountdownSchedule> schedule_;
  std::shared_ptr<const engine::BeepTrack> track_;
  int64_t streamStart_ = 0;
  int64_t latency_ = 0;
  int64_t next_ = 0;
  bool muted_ = false;
};

// Plays the beeps of a countdown on the default audio output. Without one (no device, or the sink
// fails to start or stops with an error) it stays silent and says so once with silent().
class Beeper : public QObject {
  Q_OBJECT

 public:
  explicit Beeper(const engine::MonotonicClock& clock, QObject* parent = nullptr);
  ~Beeper() override;

  // Starts the stream (if it is not playing) with the beeps of a run; returns false when there is
  // no sound to play them on.
  bool Play(std::shared_ptr<const engine::CountdownSchedule> schedule);
  // New phases of the running countdown, on the same stream.
  void Update(std::shared_ptr<const engine::CountdownSchedule> schedule);
  void SetMuted(bool muted);
  // Ends the stream.
  void Stop();
  bool Playing() const { return sink_ != nullptr; }
  BeepSource* source() const { return source_.get(); }

  // The output latency in µs, read while the stream plays; by default the sink's own
  // (SinkLatencyUs). Tests put in their own.
  using LatencySource = std::function<int64_t()>;
  void SetLatencySource(LatencySource source) { latencySource_ = std::move(source); }

  static constexpr int kSampleRate = 48000;

 signals:
  // There is no audio output: the countdown runs without sound.
  void silent();

 private:
  void Fail();
  // Fixes the stream start from the sink's played audio, once it reports any, and then follows
  // the output latency.
  void TakeTiming();

  const engine::MonotonicClock& clock_;
  std::unique_ptr<BeepSource> source_;
  QAudioSink* sink_ = nullptr;
  bool streamStartKnown_ = false;
  bool muted_ = false;
  LatencySource latencySource_;
};

// The output latency a sink shows: how much later than the stream start of its first report
// (streamStartUs) its played position now puts frame 0; never less than 0.
int64_t SinkLatencyUs(int64_t nowUs, int64_t playedUs, int64_t streamStartUs);

}  // namespace app
