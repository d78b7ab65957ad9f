#pragma once
#include <string>

#include "results/result_buttons.hpp"
#include "results/video_offer.hpp"

namespace hopland {

// The failure panel's offer: watch a video and play on from the checkpoint
// nearest to where the player died, keeping the life. Only one stands: a
// second one removes itself, and the completion panel's offer removes it.
class ReviveButton final : public ResultPanelButton {
 public:
  static constexpr const char* kQuestion = "Do you want to watch a video to revive?";

  std::string question;

  void async_event(const AsyncEvent& event) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] Offset offset(bool) const override { return {-30, 350}; }
  [[nodiscard]] std::string fallback_label() const override { return "REVIVE"; }

 private:
  VideoOffer offer_;
};

// The completion panel's offer: watch a video and the level's coins are
// credited a second time, once per panel.
class DoubleCoinsButton final : public ResultPanelButton {
 public:
  static constexpr const char* kQuestion = "Do you want to watch a video to receive double coins?";

  std::string question;
  double double_coins = 0;

  void async_event(const AsyncEvent& event) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] Offset offset(bool) const override { return {-30, 350}; }
  [[nodiscard]] std::string fallback_label() const override { return "x2 COINS"; }

 private:
  void double_the_coins();
  VideoOffer offer_;
};

}  // namespace hopland
