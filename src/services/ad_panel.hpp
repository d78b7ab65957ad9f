#pragma once
#include <functional>
#include <string>

#include "platform/game.hpp"
#include "services/modal_panel.hpp"

namespace hopland {

// The local network's advertisement: a full-screen house advertisement for
// the game itself with a countdown. An interstitial can be closed when its
// countdown ends; a rewarded video can be closed at any time, but only one
// watched to the end of its countdown sends RewardedVideoCompleted (once),
// and closing it sends RewardedVideoEnded, both with the video's id.
class AdPanel final : public ModalPanel {
 public:
  enum class Format { Interstitial, RewardedVideo };
  struct Setup {
    Format format = Format::Interstitial;
    int video_id = -1;
    double seconds = 5;
    std::string unit;
    bool test_ad = false;  // test devices were set: the panel says so
  };

  AdPanel(Game& game, Setup setup, std::function<void()> on_closed)
      : game_(game),
        setup_(std::move(setup)),
        left_(setup_.seconds),
        on_closed_(std::move(on_closed)) {}

  [[nodiscard]] std::vector<PanelButton> buttons(double w, double h) const override;
  void draw(Canvas& canvas, double w, double h, const SpriteBank& art) const override;
  void choose(int button) override;
  [[nodiscard]] int cancel_button() const override { return closable() ? 0 : -1; }
  void advance(double seconds) override;
  void abandon() override;

  [[nodiscard]] bool completed() const { return completed_; }

 private:
  [[nodiscard]] bool closable() const;
  void close();

  Game& game_;
  Setup setup_;
  double left_;
  bool completed_ = false;
  bool closed_ = false;
  std::function<void()> on_closed_;
};

}  // namespace hopland
