/*
 * Follows the shop from the house to a rewarded video and back, comparing the stored coins, the
 * coins the bar shows and the room reached. Each test enters through open_shop, which ends in
 * rm_dlg, and then taps the PurchBtn there.
 */
#include "core/effects/coin_bar.hpp"
#include "pet_home/hud/house_buttons.hpp"
#include "services/ads/ad_overlay.hpp"
#include "services/ads/purch_btn.hpp"
#include "services/ads_test.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

class Shop : public AdsTest {
 public:
  void open_shop() {
    launch_in(rm_house);
    tap_button(the<BtnShopHouse>());
    wait_for_room(rm_dlg);
  }
};

TEST_F(Shop, AVideoPaysThreeCoinsIntoTheBarAndTheShopStillLeadsBack) {
  set_stored("coins", 5);
  open_shop();
  tap_button(the<PurchBtn>());
  step_until([&] { return room() == rm_dlg; });
  // The payment is stored before it is shown: storage already holds 5 + 3 = 8 here, while the bar
  // still reads 5 and catches up within three seconds.
  EXPECT_EQ(stored("coins"), 8);
  EXPECT_EQ(the<AllPurchCoinBar>().coins, 5);
  step(seconds(3));
  EXPECT_EQ(the<AllPurchCoinBar>().coins, 8);
  EXPECT_EQ(stored("coins"), 8);

  tap_button(the<DlgBtn>([](const DlgBtn& button) { return button.ind == "all_purch_close_btn"; }));
  wait_for_room(rm_house);
  EXPECT_THAT(take_events("~shop"), ElementsAre("other ~shop_game enter 2", "other ~shop_game exit 2"));
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

TEST_F(Shop, AVideoClosedEarlyPaysNothing) {
  open_shop();
  tap_button(the<PurchBtn>());
  wait_for_full_screen_ad();
  step(seconds(4));
  tap(the<AdOverlay>());
  wait_out_break();
  EXPECT_EQ(room(), rm_dlg);
  EXPECT_EQ(stored("coins"), 0);
}

TEST_F(Shop, WithoutAVideoTheSlotIsGreyAndWithoutANetworkItSaysSo) {
  // Set before open_shop, because the launch happens in there.
  options.settings.stand_ins.ads = AdSupply::no_fill;
  open_shop();
  EXPECT_EQ(the<PurchBtn>().look.blend, colors::silver);
  tap_button(the<PurchBtn>());
  step(10);
  EXPECT_EQ(count<Reward>(), 0);
  EXPECT_EQ(count<Dlg>(), 1);

  // The connection is lost only now, with the shop already open, so the same button that did
  // nothing a moment ago has to answer with a dialog.
  host().device().online = false;
  tap_button(the<PurchBtn>());
  EXPECT_TRUE(is_dialog_open(game(), "no_inet"));
}

}  // namespace
}  // namespace moss
