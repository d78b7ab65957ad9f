#include "services/install_services.hpp"

#include <memory>

#include "core/created_types.hpp"
#include "platform/room.hpp"
#include "services/ad_service.hpp"
#include "services/in_game_dialogs.hpp"
#include "services/local_ad_network.hpp"
#include "services/local_game_services.hpp"
#include "services/modal_stack.hpp"
#include "services/scripted_ads.hpp"

namespace hopland {

void install_services(Game& game, ServicesConfig config, AdBackend backend) {
  auto cfg = std::make_shared<ServicesConfig>(std::move(config));
  game.provide(cfg);
  game.provide(std::make_shared<ModalStack>(game));

  if (backend == AdBackend::Scripted) {
    auto ads = std::make_shared<ScriptedAds>(game);
    game.provide<ScriptedAds>(ads);
    game.provide<AdService>(ads);
  } else if (game.platform().is_phone()) {
    auto ads = std::make_shared<LocalAdNetwork>(game, cfg->local_ads);
    game.provide<LocalAdNetwork>(ads);
    game.provide<AdService>(ads);
  } else {
    game.provide<AdService>(std::make_shared<NoAdService>());
  }

  // The scripted machine has a player signed in from the start, so its dumps
  // begin with the game's own calls only.
  const bool scripted = backend == AdBackend::Scripted;
  auto services = std::make_shared<LocalGameServices>(
      game, *cfg, game.save_dir(), LocalGameServices::Options{scripted, scripted});
  game.provide<LocalGameServices>(services);
  game.provide<GameServices>(services);

  if (auto* dialogs = dynamic_cast<InGameDialogs*>(&game.dialogs()))
    dialogs->attach(game,
                    {cfg->links.store, cfg->links.facebook, cfg->links.twitter, cfg->links.promo});

  // Every room gets its host, after whatever else start-up does per room.
  auto before = std::move(game.on_room_built);
  game.on_room_built = [before = std::move(before)](Room& room) {
    if (before) before(room);
    room.create(created_type::kServicesHost, 0, 0);
  };

  // the game signs in as it starts
  if (!services->is_signed_in()) services->sign_in();
}

}  // namespace hopland
