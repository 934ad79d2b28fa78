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

// One line per scene; every scene of the game has its screen. A scene still
// being built would register kit/PlaceholderScreen under its name.
void RegisterScenes(Context& ctx) {
    Add<MainTitle>(ctx, "MainTitle");
    ctx.scenes.Register("Guild_Home", [&ctx] {
        return std::make_unique<Guild_Home_Controller>(
            ctx, [&ctx] { return ReadAwayReport(ctx.data, ctx.save, ctx.prefs, ctx.clock); });
    });
    Add<QuestController>(ctx, "QuestForm");
    Add<DayEndController>(ctx, "DayEndForm");
    Add<EventController>(ctx, "EventForm");

    // Members.
    Add<BarController>(ctx, "BarForm");
    Add<MemberController>(ctx, "MemberForm");
    Add<TraningController>(ctx, "TrainingForm");

    // Town shops.
    Add<ShopController>(ctx, "ShopForm");
    Add<ShopBuildController>(ctx, "ShopBuildForm");
    Add<ShopGeneralController>(ctx, "ShopGeneralForm");
    Add<ShopPawnController>(ctx, "ShopPawnForm");
    Add<ShopExchangeController>(ctx, "ShopExchangeForm");
    Add<ShopKajiController>(ctx, "ShopKajiForm");
    Add<ShopRebornController>(ctx, "ShopRebornForm");
    Add<GuildShopController>(ctx, "GuildShopForm");
    Add<LuckyStatueController>(ctx, "LuckyStatueForm");

    // Production and settings.
    Add<ForestController>(ctx, "ForestForm");
    Add<MineController>(ctx, "MineForm");
    Add<SystemController>(ctx, "SystemForm");
}
