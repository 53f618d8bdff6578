// The countdown's beeps through Qt Multimedia: a pull source that hands the audio device the
// beep track frame by frame, and the sink that plays it.
//
// Each beep is placed at its sample in the stream (BeepTrack), not by a timer of the event loop:
// once the stream start is known, a beep sounds on time however busy the window is. The stream
// start is the instant frame 0 is heard, taken from QAudioSink::processedUSecs() (the audio the
// device has played since start()): the first time the sink reports any played audio, frame 0 was
// heard at now - processedUSecs(). Until then the start of the sink stands in for it (frame 0
// cannot be heard before the sink starts), so a beep in the first moments of a run may come late
// by the device's latency, never early.
#pragma once

#include <QIODevice>
#include <QObject>
#include <cstdint>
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

  // The beeps of `schedule` (null: none) on the stream whose frame 0 is heard at streamStartUs.
  // New phases give a new schedule on the same stream start; the frames already handed out stay.
  void SetSchedule(std::shared_ptr<const engine::CountdownSchedule> schedule);
  void SetStreamStart(int64_t streamStartUs);
  int64_t streamStartUs() const;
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

  const int rate_, channels_;
  mutable std::mutex mutex_;
  std::shared_ptr<const engine::CountdownSchedule> schedule_;
  std::shared_ptr<const engine::BeepTrack> track_;
  int64_t streamStart_ = 0;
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

  static constexpr int kSampleRate = 48000;

 signals:
  // There is no audio output: the countdown runs without sound.
  void silent();

 private:
  void Fail();
  // Fixes the stream start from the sink's played audio, once it reports any.
  void TakeStreamStart();

  const engine::MonotonicClock& clock_;
  std::unique_ptr<BeepSource> source_;
  QAudioSink* sink_ = nullptr;
  bool streamStartKnown_ = false;
  bool muted_ = false;
};

}  // namespace app
