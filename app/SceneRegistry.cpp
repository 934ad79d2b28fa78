// SPDX-License-Identifier: MIT
#include "app/SceneRegistry.h"

#include <memory>

#include "app/AwaySummary.h"
#include "members/bar/BarController.h"
#include "members/roster/MemberController.h"
#include "members/training/TraningController.h"
#include "production/forest/ForestController.h"
#include "production/mine/MineController.h"
#include "quests/QuestController.h"
#include "quests/dayend/DayEndController.h"
#include "shell/MainTitle.h"
#include "shell/event/EventController.h"
#include "shell/home/Guild_Home_Controller.h"
#include "shell/system/SystemController.h"
#include "shops/build/ShopBuildController.h"
#include "shops/exchange/ShopExchangeController.h"
#include "shops/general/ShopGeneralController.h"
#include "shops/guildshop/GuildShopController.h"
#include "shops/hub/ShopController.h"
#include "shops/pawn/ShopPawnController.h"
#include "shops/reborn/ShopRebornController.h"
#include "shops/smithy/ShopKajiController.h"
#include "shops/statue/LuckyStatueController.h"

namespace {
template <class S>
void Add(Context& ctx, const char* name) {
    ctx.scenes.Register(name, [&ctx] { return std::make_unique<S>(ctx); });
}
}  // namespace

// One line per scene of the scene table (kit/Scenes.h); every scene has its
// screen. A scene still being built would register kit/PlaceholderScreen.
void RegisterScenes(Context& ctx) {
    Add<MainTitle>(ctx, scenes::kTitle);
    ctx.scenes.Register(scenes::kHome, [&ctx] {
        return std::make_unique<Guild_Home_Controller>(
            ctx, [&ctx] { return ReadAwayReport(ctx.data, ctx.save, ctx.prefs, ctx.clock); });
    });
    Add<QuestController>(ctx, scenes::kQuest);
    Add<DayEndController>(ctx, scenes::kDayEnd);
    Add<EventController>(ctx, scenes::kEvent);

    // Members.
    Add<BarController>(ctx, scenes::kBar);
    Add<MemberController>(ctx, scenes::kMember);
    Add<TraningController>(ctx, scenes::kTraining);

    // Town shops.
    Add<ShopController>(ctx, scenes::kShop);
    Add<ShopBuildController>(ctx, scenes::kShopBuild);
    Add<ShopGeneralController>(ctx, scenes::kShopGeneral);
    Add<ShopPawnController>(ctx, scenes::kShopPawn);
    Add<ShopExchangeController>(ctx, scenes::kShopExchange);
    Add<ShopKajiController>(ctx, scenes::kShopKaji);
    Add<ShopRebornController>(ctx, scenes::kShopReborn);
    Add<GuildShopController>(ctx, scenes::kGuildShop);
    Add<LuckyStatueController>(ctx, scenes::kLuckyStatue);

    // Production and settings.
    Add<ForestController>(ctx, scenes::kForest);
    Add<MineController>(ctx, scenes::kMine);
    Add<SystemController>(ctx, scenes::kSystem);
}
