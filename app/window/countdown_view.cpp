#include "app/window/countdown_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/lang.h"

namespace app {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// How long the stream goes on after the last phase end: the last beep is heard in full.
constexpr int kTailMs = 500;

}  // namespace

CountdownView::CountdownView(const engine::MonotonicClock& clock, Controls controls, QObject* parent)
    : QObject(parent), clock_(clock), c_(controls), countdown_(clock), beeper_(clock, this) {
  startCaption_ = c_.start->text();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &CountdownView::Draw);
  connect(&beeper_, &Beeper::silent, this, [this] { c_.audioNote->setText(Q(engine::kCountdownSilentText)); });
  connect(c_.sound, &QCheckBox::toggled, this, [this](bool on) {
    beeper_.SetMuted(!on);
    // Ticked during a run that started without sound: the beeps still to come sound.
    if (on && Running() && !beeper_.Playing()) beeper_.Play(countdown_.Schedule());
  });
}

void CountdownView::Start(const CountdownRequest& run) {
  if (countdown_.SetPhases(run.phasesMs) != engine::TimerError::kNone) return;
  if (countdown_.Start(run.beeps, run.intervalMs) != engine::TimerError::kNone) return;
  if (run.sound) {
    beeper_.SetMuted(false);
    beeper_.Play(countdown_.Schedule());
  } else {
    beeper_.Stop();
  }
  Draw();
}

void CountdownView::SetPhases(std::span<const int64_t> phasesMs) {
  if (countdown_.SetPhases(std::vector<int64_t>(phasesMs.begin(), phasesMs.end())) != engine::TimerError::kNone) return;
  if (Running()) beeper_.Update(countdown_.Schedule());
  Draw();
}

void CountdownView::Stop() {
  countdown_.Stop();
  beeper_.Stop();
  Draw();
}

bool CountdownView::Running() const { return countdown_.Running(); }

void CountdownView::Retranslate(const QString& startCaption) {
  startCaption_ = startCaption;
  Draw();
}

void CountdownView::Draw() {
  const engine::CountdownState s = countdown_.State();
  const bool started = countdown_.Schedule() != nullptr;
  const bool running = started && !s.finished;
  if (s.phaseCount > 0) {
    c_.display->setText(Q(engine::CountdownTimeText(s.leftUs)));
    c_.phase->setText(Q(engine::CountdownPhaseText(s)));
    c_.upcoming->setText(Q(engine::CountdownUpcomingText(s)));
  }
  c_.start->setText(running ? Q(rng::Tr("ストップ")) : startCaption_);
  if (running) {
    const int64_t now = clock_.NowUs();
    int64_t next = now + kFrameUs;
    if (s.nextChangeUs) next = std::min(next, *s.nextChangeUs);
    // Rounded up to the millisecond: the wake comes at or after the phase end, never just before.
    wake_.start(static_cast<int>(std::max<int64_t>(0, (next - now + 999) / 1000)));
  } else {
    wake_.stop();
    if (started && beeper_.Playing()) {
      // The run is over: the stream ends once its last beep has been heard.
      QTimer::singleShot(kTailMs, this, [this] {
        if (!Running()) beeper_.Stop();
      });
    }
  }
  emit drawn();
}

}  // namespace app
