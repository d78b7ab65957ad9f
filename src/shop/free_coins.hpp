#pragma once
#include "frontend/button.hpp"
#include "services/async_tickets.hpp"

namespace hopland {

// Free coins: watch a rewarded video and receive 250 coins. iOS asks
// first, Android shows the video at once, either says so when no video is
// ready; other machines have no videos. Only the video this button started
// pays, once.
class ShopMore final : public CommonButton {
 public:
  static constexpr double kReward = 250;
  static constexpr const char* kQuestion = "Do you want to watch a video to receive 250 coins?";
  static constexpr const char* kNoVideo =
      "Sorry, no rewarded videos available, please try again later.";
  static constexpr const char* kRewarded =
      "Congratulations, you have received 250 coins! Use them wisely :)";

  double question = -1;  // id of the open question, -1: none
  double video = -1;     // id of the video it started, -1: none

  void async_event(const AsyncEvent& event) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "FREE"; }

 private:
  void show_video();
  void show_ids();
  QuestionTicket question_;
  VideoTicket video_;
};

}  // namespace hopland
