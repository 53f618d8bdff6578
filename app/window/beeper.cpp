#include "app/window/beeper.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace app {

namespace {

// How often the output latency is read once the stream start is known, and the least change of it
// that moves the beeps.
constexpr int kLatencyPollMs = 50;
constexpr int64_t kLatencyStepUs = 1000;

}  // namespace

// ---- BeepSource ---------------------------------------------------------------------------------

BeepSource::BeepSource(int sampleRate, int channels, QObject* parent)
    : QIODevice(parent), rate_(sampleRate), channels_(std::max(1, channels)) {
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

int64_t BeepSource::nextFrame() const { return Read(next_); }

void BeepSource::SetSchedule(std::shared_ptr<const engine::CountdownSchedule> schedule) {
  const std::lock_guard lock(mutex_);
  schedule_ = std::move(schedule);
  Rebuild();
}

void BeepSource::SetAndRebuild(int64_t& field, int64_t value) {
  const std::lock_guard lock(mutex_);
  field = value;
  Rebuild();
}

int64_t BeepSource::Read(const int64_t& field) const {
  const std::lock_guard lock(mutex_);
  return field;
}

void BeepSource::SetStreamStart(int64_t streamStartUs) { SetAndRebuild(streamStart_, streamStartUs); }

int64_t BeepSource::streamStartUs() const { return Read(streamStart_); }

void BeepSource::SetOutputLatency(int64_t latencyUs) { SetAndRebuild(latency_, latencyUs); }

int64_t BeepSource::outputLatencyUs() const { return Read(latency_); }

void BeepSource::SetMuted(bool muted) {
  const std::lock_guard lock(mutex_);
  muted_ = muted;
}

std::vector<int64_t> BeepSource::onsets() const {
  const std::lock_guard lock(mutex_);
  return track_ ? track_->onsets() : std::vector<int64_t>{};
}

void BeepSource::Rebuild() {
  // Frame 0 is heard one latency after the output takes it: each beep goes that much earlier.
  track_ = schedule_ ? std::make_shared<const engine::BeepTrack>(*schedule_, streamStart_ + latency_, rate_) : nullptr;
}

qint64 BeepSource::readData(char* data, qint64 maxlen) {
  const qint64 frames = std::max<qint64>(maxlen, 0) / bytesPerFrame();
  const auto samples = static_cast<size_t>(frames * channels_);
  // The samples are written in place: 16-bit native order, which is what the sink's format says.
  std::span<int16_t> out(reinterpret_cast<int16_t*>(data), samples);
  std::shared_ptr<const engine::BeepTrack> track;
  int64_t from = 0;
  bool muted = false;
  {
    const std::lock_guard lock(mutex_);
    track = track_;
    from = next_;
    muted = muted_;
    next_ += frames;
  }
  if (track && !muted) track->Fill(from, out, channels_);
  else std::fill(out.begin(), out.end(), int16_t{0});
  return frames * bytesPerFrame();
}

// ---- Beeper -------------------------------------------------------------------------------------

Beeper::Beeper(const engine::MonotonicClock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

Beeper::~Beeper() { Stop(); }

bool Beeper::Play(std::shared_ptr<const engine::CountdownSchedule> schedule) {
  if (sink_) {
    Update(std::move(schedule));
    return true;
  }
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    Fail();
    return false;
  }
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) {
    // The device's own rate and channels, in 16-bit samples.
    format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
      Fail();
      return false;
    }
  }
  source_ = std::make_unique<BeepSource>(format.sampleRate(), format.channelCount());
  source_->SetMuted(muted_);
  // Frame 0 cannot be heard before the sink starts: the start stands in until the sink reports
  // what it has played.
  source_->SetStreamStart(clock_.NowUs());
  source_->SetSchedule(std::move(schedule));
  streamStartKnown_ = false;
  sink_ = new QAudioSink(device, format, this);
  // A short buffer: the source is cheap to fill, and a beep rebuilt on new phases is heard soon.
  sink_->setBufferSize(format.bytesForDuration(100'000));
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (sink_ && state == QAudio::StoppedState && sink_->error() != QAudio::NoError) Fail();
  });
  sink_->start(source_.get());
  if (!sink_) return false;  // it failed as it started, and said so
  if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
    Fail();
    return false;
  }
  // Polls the sink: the moment it first reports played audio fixes the stream start, and from
  // then on the output latency is followed.
  auto* poll = new QTimer(sink_);
  poll->setTimerType(Qt::PreciseTimer);
  poll->setInterval(5);
  connect(poll, &QTimer::timeout, this, [this, poll] {
    TakeTiming();
    if (streamStartKnown_) poll->setInterval(kLatencyPollMs);
  });
  poll->start();
  return true;
}

void Beeper::TakeTiming() {
  if (!sink_) return;
  if (!streamStartKnown_) {
    const qint64 played = sink_->processedUSecs();
    if (played <= 0) return;
    source_->SetStreamStart(clock_.NowUs() - played);
    streamStartKnown_ = true;
  }
  const int64_t latency = latencySource_
                              ? latencySource_()
                              : SinkLatencyUs(clock_.NowUs(), sink_->processedUSecs(), source_->streamStartUs());
  // Moved by less than a millisecond: left alone, so that a beep being written is not moved by
  // the jitter of the sink's reports.
  if (std::llabs(latency - source_->outputLatencyUs()) >= kLatencyStepUs) source_->SetOutputLatency(latency);
}

int64_t SinkLatencyUs(int64_t nowUs, int64_t playedUs, int64_t streamStartUs) {
  return std::max<int64_t>(0, nowUs - playedUs - streamStartUs);
}

void Beeper::Update(std::shared_ptr<const engine::CountdownSchedule> schedule) {
  if (source_) source_->SetSchedule(std::move(schedule));
}

void Beeper::SetMuted(bool muted) {
  muted_ = muted;
  if (source_) source_->SetMuted(muted);
}

void Beeper::Stop() {
  if (sink_) {
    QAudioSink* sink = sink_;
    sink_ = nullptr;  // its state changes from here on are no failure
    sink->stop();
    // This may run inside one of the sink's own signals: it goes, with its source, once that
    // has returned.
    if (source_) source_.release()->setParent(sink);
    sink->deleteLater();
  }
  source_.reset();
}

void Beeper::Fail() {
  Stop();
  emit silent();
}

}  // namespace app
