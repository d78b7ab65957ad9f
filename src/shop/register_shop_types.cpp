/*
 * Enters the shop's classes in the type registry, each under its own name, with Kind::Button for
 * many of them and a depth for the tab bar.
 */
#include "shop/register_shop_types.hpp"

#include "shop/buy_button.hpp"
#include "shop/free_coins.hpp"
#include "shop/shop_counters.hpp"
#include "shop/shop_icons.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_player.hpp"
#include "shop/shop_scroll.hpp"
#include "shop/skill_upgrade.hpp"

namespace hopland {

void register_shop_types(TypeRegistry& t) {
  t.add<ShopChange>("ShopChange", Kind::Button);
  // The class ShopTabBar is registered as "ShopButton". The empty Kind keeps it out of
  // Kind::Button, and the third argument sets its depth.
  t.add<ShopTabBar>("ShopButton", std::nullopt, ShopTabBar::kDepth);
  t.add<ShopExit>("ShopExit", Kind::Button);
  t.add<ShopDisplay>("ShopDisplay");
  t.add<Scroll>("Scroll");
  t.add<ShopBase>("ShopBase");
  t.add<ShopBoard>("ShopBoard");
  t.add<ShopPlayer>("ShopPlayer");
  // One template serves the four character buttons; each number needs its own line and name.
  t.add<ShopCharacter<1>>("ShopCharacter1", Kind::Button);
  t.add<ShopCharacter<2>>("ShopCharacter2", Kind::Button);
  t.add<ShopCharacter<3>>("ShopCharacter3", Kind::Button);
  t.add<ShopCharacter<4>>("ShopCharacter4", Kind::Button);
  t.add<Hat>("Hat");
  t.add<Costume>("Costume");
  t.add<Powers>("Powers");
  t.add<Buy>("Buy", Kind::Button);
  t.add<Upgrade>("Upgrade", Kind::Button);
  t.add<ShopUpgrade>("ShopUpgrade");
  t.add<CoinCounter>("CoinCounter");
  t.add<StarCounter>("StarCounter");
  t.add<ShopMore>("ShopMore", Kind::Button);
}

}  // namespace hopland
