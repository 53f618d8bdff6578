// The countdown of the timer tab in the window: the engine's Countdown on a monotonic clock, the
// large display redrawn by a precise timer, the button's text, and the beeps.
//
// The display wakes at the earlier of the next display frame (16 ms on) and the end of the current
// phase, so a phase end shows within a frame of its due instant, and nothing builds up from phase
// to phase: every state is read from the one start instant. The beeps go by the audio stream's
// own clock (Beeper), not by this timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <span>

#include "app/form.h"
#include "app/window/beeper.h"
#include "timing/countdown.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace app {

class CountdownView : public QObject {
  Q_OBJECT

 public:
  struct Controls {
    QLabel* display = nullptr;    // time left in the phase
    QLabel* phase = nullptr;      // which phase of how many
    QLabel* upcoming = nullptr;   // the phases to come
    QLabel* audioNote = nullptr;  // said once when there is no sound
    QPushButton* start = nullptr;  // "スタート" / "ストップ"
    QCheckBox* sound = nullptr;    // unticked: the beeps are muted
  };

  CountdownView(const engine::MonotonicClock& clock, Controls controls, QObject* parent = nullptr);

  void Start(const CountdownRequest& run);
  void SetPhases(std::span<const int64_t> phasesMs);
  void Stop();
  bool Running() const;

  // Draws the state at the clock's now and sets the next wake.
  void Draw();
  // The language changed: the button's caption when no run goes on, and the texts drawn again.
  void Retranslate(const QString& startCaption);

  const engine::Countdown& countdown() const { return countdown_; }
  Beeper& beeper() { return beeper_; }
  // The wake timer (single shot, precise) while the countdown runs.
  const QTimer& wakeTimer() const { return wake_; }

  static constexpr int64_t kFrameUs = 16'000;

 signals:
  // The display has been drawn; the state it shows is countdown().State() at that instant.
  void drawn();

 private:
  const engine::MonotonicClock& clock_;
  Controls c_;
  engine::Countdown countdown_;
  Beeper beeper_;
  QTimer wake_;
  QString startCaption_;
};

}  // namespace app
