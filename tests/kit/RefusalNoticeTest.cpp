#include <gtest/gtest.h>

#include "kit/StandardScreen.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

// A purchase the player cannot afford changes nothing but says why, with
// the refusal sound, and the notice goes by itself.
TEST(RefusalNotice, AnUnaffordablePurchaseSaysWhatIsLackingAndFades) {
    struct Case {
        const char* language;
        const char* scene;
        const char* shown;
    } cases[] = {
        {"English", "ShopGeneralForm", "Not enough money"},
        {"Japanese", "ShopGeneralForm", "お金が足りません"},
        {"English", "ShopExchangeForm", "Not enough manastones"},
        {"Japanese", "ShopExchangeForm", "魔石が足りません"},
    };
    for (const Case& c : cases) {
        ShopScreen t(c.language);
        t.Data().money = 5;
        t.Data().mana = 0;
        t.Open(c.scene);
        EXPECT_FALSE(t.W("RefusalNotice").shown);
        t.Do("tap FoodNode");
        t.Do("tap ConfPanel/Window/BtnYes");
        EXPECT_TRUE(t.W("RefusalNotice").shown) << c.scene;
        EXPECT_EQ(t.W("RefusalNotice/Text").text, c.shown);
        EXPECT_EQ(t.Sounds(StandardScreen::kRefusalSound), 1) << c.scene;
        EXPECT_TRUE(t.W("ConfPanel").shown) << "the offer stays to be changed";
        EXPECT_FALSE(t.Save().Has("money"));
        EXPECT_FALSE(t.Save().Has("mana"));
        EXPECT_FALSE(t.Save().Has("food"));
        t.Do("wait 1");
        EXPECT_TRUE(t.W("RefusalNotice").shown) << "still readable after a second";
        t.Do("wait 1");
        EXPECT_FALSE(t.W("RefusalNotice").shown) << "gone by itself";
    }
}

}  // namespace
