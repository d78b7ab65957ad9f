#pragma once
#include <array>
#include <string>

#include "platform/instance.hpp"
#include "player/figure_drawing.hpp"
#include "player/player_controls.hpp"
#include "roles/hurtable.hpp"
#include "roles/steered.hpp"

namespace hopland {

// The character the user steers through a level: it reads the controls,
// runs, jumps (once more in the air), stands on terrain and one-way
// platforms, stomps enemies, takes hits, throws, rides springs and moving
// platforms and strikes blocks from below. It also keeps a phone's frame
// rate up by switching off everything far from the camera.
class Player final : public Instance, public Hurtable, public Steered {
 public:
  // Countdown slots. The activity window comes before the revive clean-up,
  // so that in the frame both fire the window has switched things on and off
  // before the clean-up looks at what is on.
  static constexpr int kDamageCountdown = 0;  // pickups start it too
  static constexpr int kThrowCountdown = 1;
  static constexpr int kActivityCountdown = 2;
  static constexpr int kReviveCountdown = 3;

  static constexpr double kBigScale = 0.5;
  static constexpr double kSmallScale = 0.4;
  static constexpr double kGravity = 1.4;
  static constexpr double kTerminalSpeed = 45;
  static constexpr double kRunFactor = 1.3;
  static constexpr int kHitImmunityFrames = 60;
  static constexpr int kThrowBlockFrames = 20;
  static constexpr int kActivityPeriod = 10;

  // Loaded from the save at creation.
  double player = 1, head_costume = 0, costume = 0;
  double jump_upgrade = 0, run_upgrade = 0;
  double truehp = 1, trueshoot = 0;
  // Movement.
  double walksp = 7, truesp = 7, jumpsp = -25, grav = kGravity, accel = 0.4, animsp = 0.15;
  double jumps = 1, jumps_used = 1;
  double motionspd = 0, hsp = 0, vsp = 0, dir = 1;
  double grounded = 0, thrown = 0;
  // Condition.
  double hp = 1, shoot = 0, damaged = 0, invincible = 0, shoot_alarm = 0;
  double reduce_flashing = 0;  // the player's choice: the blinks pulse softly
  // Set by other objects.
  double stopcontrol = 0, death = 0;
  // The art of each layer and pose, chosen at creation from the character,
  // the hat and the suit ("" where a layer shows nothing): body, head and
  // arm by character, hat (or hair) by hat, suit and sleeve by suit.
  std::string spriteidle, spriterun, spritejump, spritedead;
  std::string spriteheadidle, spriteheadrun, spriteheadjump, spriteheaddead;
  std::string spritearmidle, spritearmrun;
  std::string costumeheadidle, costumeheadrun, costumeheadjump, costumeheaddead;
  std::string costumeidle, costumerun, costumejump, costumedead;
  std::string costumearmidle, costumearmrun;

  void create() override;
  void room_start() override;
  void countdown(int index) override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // How enemies, hazards, the goal and the pet act on the player.
  void take_hit() override;
  void bounce(double up) override;
  void kill() override { death = 1; }
  [[nodiscard]] bool is_invincible() const override { return invincible != 0; }
  [[nodiscard]] double jump_speed() const override { return jumpsp; }
  void stop_control() override { stopcontrol = 1; }
  [[nodiscard]] Power power() const override { return {hp, shoot}; }
  [[nodiscard]] bool rising() const override { return grounded == 0 && vsp < 0; }

  enum class Pose { Idle, Run, Jump };
  [[nodiscard]] Pose pose() const { return pose_; }

 private:
  // creation (player_create.cpp)
  void load_from_save();
  void place_at_checkpoint();
  void set_movement_fields();
  void choose_art();
  void settle_pose();
  // the frame's steps (player_step.cpp, player_contacts.cpp)
  void apply_scale();
  void run_and_brake(PlayerControls& c);
  void collide_horizontally();
  void jump(const PlayerControls& c);
  void contact_enemy();
  void contact_spring();
  void short_jump(const PlayerControls& c);
  void pop_from_block();
  void bump_head();
  void land();
  void fall();
  void throw_shot(const PlayerControls& c);
  void animate();
  void keep_inside_room();
  bool die_if_due();
  void ride_platforms();
  [[nodiscard]] double push_from_platform() const;
  // switching the level on and off (player_activity.cpp)
  void activity_window();
  void revive_clean_up();

  void art_fields(FieldVisitor& v);
  void set_pose(Pose pose);
  [[nodiscard]] bool solid_below() const;

  Pose pose_ = Pose::Idle;
  // The art fields above as sprites, and the damage blink's toggle.
  FigureArt figure_;
  DamageBlink blink_;
  bool revive_pending_ = false;
  double death_x_ = 0, death_y_ = 0;
};

}  // namespace hopland
