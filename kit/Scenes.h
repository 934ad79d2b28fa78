// SPDX-License-Identifier: MIT
#pragma once
#include <span>
#include <string_view>

// Every scene of the game, written once: its name, the name of its place in
// both languages, where the back key leads, its bottom-bar button and whether
// it is one of the shop hub's shops (in the hub's order). The scene registry,
// the navigation shell, the place names, the shop hub and the screens read it.
namespace scenes {

inline constexpr const char* kTitle = "MainTitle";
inline constexpr const char* kHome = "Guild_Home";
inline constexpr const char* kQuest = "QuestForm";
inline constexpr const char* kDayEnd = "DayEndForm";
inline constexpr const char* kEvent = "EventForm";
inline constexpr const char* kBar = "BarForm";
inline constexpr const char* kMember = "MemberForm";
inline constexpr const char* kTraining = "TrainingForm";
inline constexpr const char* kShop = "ShopForm";
inline constexpr const char* kShopBuild = "ShopBuildForm";
inline constexpr const char* kShopGeneral = "ShopGeneralForm";
inline constexpr const char* kShopKaji = "ShopKajiForm";
inline constexpr const char* kShopPawn = "ShopPawnForm";
inline constexpr const char* kShopExchange = "ShopExchangeForm";
inline constexpr const char* kShopReborn = "ShopRebornForm";
inline constexpr const char* kGuildShop = "GuildShopForm";
inline constexpr const char* kLuckyStatue = "LuckyStatueForm";
inline constexpr const char* kForest = "ForestForm";
inline constexpr const char* kMine = "MineForm";
inline constexpr const char* kSystem = "SystemForm";

// Where the back key leads from a scene.
enum class Back {
    Stay,  // nowhere: the key does nothing
    Quit,  // the quit dialog (the guild home)
    Home,  // the guild home
    Shop,  // the shop hub
};

// A scene's button on the bottom bar: Button1..Button5 and its label.
struct BarButton {
    int slot = 0;  // 0: the scene has none
    std::string_view en{};
    std::string_view ja{};
};

struct Scene {
    std::string_view name;
    std::string_view en;  // the place name ("" for a scene without a title)
    std::string_view ja;
    Back back = Back::Stay;
    BarButton bar{};
    bool shop = false;  // a row of the shop hub
};

inline constexpr Scene kTable[] = {
    {kTitle, "", ""},
    {kHome, "Guild home", "ギルドホーム", Back::Quit, {1, "Home", "ホーム"}},
    {kQuest, "Quest", "クエスト", Back::Stay, {2, "Quest", "クエスト"}},
    {kBar, "BAR", "酒場", Back::Stay, {3, "BAR", "酒場"}},
    {kShop, "Store", "ショップ", Back::Stay, {4, "Shop", "ショップ"}},
    {kSystem, "System", "システム", Back::Stay, {5, "System", "システム"}},
    {kDayEnd, "Quest result", "クエスト結果"},
    {kEvent, "", ""},
    {kMember, "Dormitory", "宿舎", Back::Home},
    {kTraining, "Training room", "訓練部屋", Back::Home},
    {kGuildShop, "Guild shop", "ギルド商店", Back::Home},
    {kLuckyStatue, "Mysterious statue", "謎の像", Back::Home},
    {kForest, "Forest of grace", "恵みの森", Back::Home},
    {kMine, "Moere mine", "モエレ鉱山", Back::Home},
    {kShopBuild, "Building shop", "建築屋", Back::Shop, {}, true},
    {kShopGeneral, "General shop", "雑貨屋", Back::Shop, {}, true},
    {kShopKaji, "Blacksmith", "鍛冶屋", Back::Shop, {}, true},
    {kShopPawn, "Pawn shop", "質屋", Back::Shop, {}, true},
    {kShopExchange, "Exchange shop", "交換屋", Back::Shop, {}, true},
    {kShopReborn, "Reincarnation shop", "転生屋", Back::Shop, {}, true},
};

inline std::span<const Scene> All() { return kTable; }
inline constexpr int kBarButtons = 5;

constexpr const Scene* Find(std::string_view name) {
    for (const Scene& s : kTable)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace scenes
