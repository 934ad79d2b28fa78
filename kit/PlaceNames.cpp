/*
 * Looks up a scene's title in a fixed table, comparing the whole name, case included, from the top
 * until one matches.
 */
#include "kit/PlaceNames.h"

namespace kit {
namespace {
// Points at string literals; PlaceNameOf copies them into the strings it returns.
struct Place {
    const char* scene;
    const char* en;
    const char* ja;
};
const Place kPlaces[] = {
    {"Guild_Home", "Guild home", "ギルドホーム"},
    {"QuestForm", "Quest", "クエスト"},
    {"BarForm", "BAR", "酒場"},
    {"MemberForm", "Dormitory", "宿舎"},
    {"TrainingForm", "Training room", "訓練部屋"},
    {"ShopForm", "Store", "ショップ"},
    {"ShopBuildForm", "Building shop", "建築屋"},
    {"ShopGeneralForm", "General shop", "雑貨屋"},
    {"ShopPawnForm", "Pawn shop", "質屋"},
    {"ShopExchangeForm", "Exchange shop", "交換屋"},
    {"ShopKajiForm", "Blacksmith", "鍛冶屋"},
    {"ShopRebornForm", "Reincarnation shop", "転生屋"},
    {"GuildShopForm", "Guild shop", "ギルド商店"},
    {"LuckyStatueForm", "Mysterious statue", "謎の像"},
    {"ForestForm", "Forest of grace", "恵みの森"},
    {"MineForm", "Moere mine", "モエレ鉱山"},
    {"SystemForm", "System", "システム"},
    {"DayEndForm", "Quest result", "クエスト結果"},
};
}  // namespace

PlaceName PlaceNameOf(const std::string& sceneName) {
    for (const Place& p : kPlaces)
        if (sceneName == p.scene) return {p.en, p.ja};
    // A new place needs a row in the table, or its raw scene name is what the caller gets.
    return {sceneName, sceneName};
}

}  // namespace kit
